#pragma once

#include "game/ads/ADSControl.h"
#include "platform/adsdk/AdNetworks.h"
#include "platform/storage/SettingsStore.h"
#include "platform/web/WebClient.h"
#include "tests/platform/web/LoopbackHttpServer.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/ScriptedAdmob.h"
#include "tests/support/ScriptedZorvoAds.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace game::test {

// The ad controller in a headless engine with a real settings store (in a temporary folder),
// a real web client talking to a loopback switch server, the scripted ad networks and the
// class-wide values of a run that has just started.
class AdsFixture : public ::testing::Test {
protected:
    static constexpr const char* kInter = "inter";
    static constexpr const char* kReward = "reward";
    static constexpr const char* kBanner = "banner";
    static constexpr const char* kBannerUnit = "ca-app-pub-1234567890123456/1111111111";
    static constexpr const char* kInterUnit = "ca-app-pub-1234567890123456/2222222222";
    static constexpr const char* kScene = R"({ "objects": [
        { "name": "Ads", "components": [ { "type": "ADSControl" } ] } ] })";

    AdsFixture();

    static ah::BuildSettings buildSettings();
    // Adds the systems; the switch server holds its answer unless a test says otherwise.
    void makeEngine(ah::WebClientDef web = {});
    // Loads `scene` and runs the first frame, in which the controller starts.
    void start(const std::string& scene = kScene);
    // Runs frames until the switch sequences have ended; the bound only keeps a broken build
    // from hanging the suite.
    bool runUntilSwitchAnswered();

    ADSControl& ads() { return *ADSControl::instance(h->engine()); }
    ADSControl::ClassWide& classWide() { return ADSControl::classWide(h->engine()); }
    ah::Log& log() { return h->engine().log(); }
    ah::SettingsStore& store() { return h->engine().system<ah::SettingsStore>(); }
    std::vector<std::string> logTexts() const;
    int callsOf(const std::vector<std::string>& calls, const std::string& call) const;

    ah::test::TempDir dataDir;
    ah::test::LoopbackHttpServer server;
    std::unique_ptr<ah::test::EngineHarness> h;
    ah::test::ScriptedZorvoAds* zorvo = nullptr;
    ah::test::ScriptedAdmob* admob = nullptr;
};

} // namespace game::test

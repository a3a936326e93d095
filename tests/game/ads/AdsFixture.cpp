/*
 * Builds the headless engine that the ad tests share and drives it frame by frame. makeEngine()
 * puts the systems in place and keeps plain pointers to the scripted networks; start() then loads
 * the scene and runs the frame in which the controller starts. A test that needs other settings,
 * stored values or flags calls makeEngine() itself and changes them before start(). The helpers
 * below them read the log and the recorded calls.
 */
#include "tests/game/ads/AdsFixture.h"

#include "game/ClassWideValues.h"
#include "game/ads/AdsComponents.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace game::test {

AdsFixture::AdsFixture() {
    // A held answer cannot change the flag or add a log line in the middle of a test that is about
    // something else.
    server.hold(200, "on");
}

ah::BuildSettings AdsFixture::buildSettings() {
    ah::BuildSettings s;
    s.zorvoGameId = "5512730";
    s.zorvoInterPlacement = kInter;
    s.zorvoRewardPlacement = kReward;
    s.zorvoBannerPlacement = kBanner;
    s.admobBannerUnitId = kBannerUnit;
    s.admobInterstitialUnitId = kInterUnit;
    s.otherAppsUrl = "https://store.example.com/dev";
    s.appStoreUrl = "https://store.example.com/app";
    return s;
}

void AdsFixture::makeEngine(ah::WebClientDef web) {
    // h is declared after dataDir and server, so the engine is destroyed before the folder and the
    // server it uses.
    h = std::make_unique<ah::test::EngineHarness>();
    ah::Engine& engine = h->engine();
    registerAdsComponents(engine.registry());
    engine.addSystem<ClassWideValues>();
    ah::BuildSettings settings = buildSettings();
    settings.adSwitchUrl = server.url();
    auto scriptedZorvo = std::make_unique<ah::test::ScriptedZorvoAds>();
    auto scriptedAdmob = std::make_unique<ah::test::ScriptedAdmob>();
    // Taken before the moves below, which hand ownership to AdNetworks; the pointers are good only
    // as long as this engine lives.
    zorvo = scriptedZorvo.get();
    admob = scriptedAdmob.get();
    engine.addSystem<ah::WebClient>(web);
    engine.addSystem<ah::AdNetworks>(engine.time(), settings, std::move(scriptedZorvo),
                                     std::move(scriptedAdmob));
    engine.addSystem<ah::SettingsStore>(engine.log(), dataDir.path());
}

void AdsFixture::start(const std::string& scene) {
    // Keeps an engine that the test has already prepared.
    if (!h) {
        makeEngine();
    }
    h->loadScene("ads", scene);
    h->frames(1);
}

bool AdsFixture::runUntilSwitchAnswered() {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (h->engine().scheduler().sequenceCount() > 0 &&
           std::chrono::steady_clock::now() < giveUp) {
        // The answer arrives in real time but is handled in a frame, so frames alternate with
        // short sleeps.
        h->frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // False means that the time ran out with a sequence still open.
    return h->engine().scheduler().sequenceCount() == 0;
}

std::vector<std::string> AdsFixture::logTexts() const {
    std::vector<std::string> out;
    for (const ah::LogLine& line : h->engine().log().lines()) {
        out.push_back(line.text);
    }
    return out;
}

int AdsFixture::callsOf(const std::vector<std::string>& calls, const std::string& call) const {
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

} // namespace game::test

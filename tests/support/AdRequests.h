#pragma once

#include "game/ads/ADSControl.h"
#include "tests/support/GameHarness.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace ah::test {

// What the game asked of the ad controller, read back from the scripted networks behind
// it: interstitials and rewarded ads shown, banners asked for and taken down. The Zorvo
// banner never loads here, so every banner request reaches the AdMob banner view.
class AdRequests {
public:
    explicit AdRequests(GameHarness& game) : game_(game) {}

    // Starts the ad controller in a scene of its own (it survives the scenes loaded after)
    // and lets its remote switch answer; the harness's switch address refuses at once.
    void startController() {
        game_.loadScene("ads", R"({ "objects": [
            { "name": "Ads", "components": [ { "type": "ADSControl" } ] } ] })");
        game_.frames(1);
        // The answer comes from another thread; the bound only keeps a broken build from
        // hanging the suite.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        while (game_.engine().scheduler().sequenceCount() > 0 &&
               std::chrono::steady_clock::now() < giveUp) {
            game_.frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_EQ(game_.engine().scheduler().sequenceCount(), 0u)
            << "the remote switch never answered";
        EXPECT_TRUE(game::ADSControl::instance(game_.engine()));
        forget();
    }
    // Counts from now on.
    void forget() {
        game_.zorvo()->clearCalls();
        game_.admob()->clearCalls();
    }

    int interstitials() const {
        return count(game_.zorvo()->calls(),
                     "show " + game::ADSControl::classWide(game_.engine()).zorvoInterPlacement);
    }
    int rewarded() const {
        return count(game_.zorvo()->calls(),
                     "show " + game::ADSControl::classWide(game_.engine()).zorvoRewardPlacement);
    }
    int bannerShows() const { return startingWith(game_.admob()->calls(), "banner.load"); }
    int bannerHides() const { return count(game_.zorvo()->calls(), "hideBanner destroy=false"); }
    // Whether banners are allowed at present.
    bool bannerAllowed() const {
        return game::ADSControl::instance(game_.engine())->bannerHidden == 0;
    }

private:
    static int count(const std::vector<std::string>& calls, const std::string& call) {
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }
    static int startingWith(const std::vector<std::string>& calls, const std::string& head) {
        return static_cast<int>(
            std::count_if(calls.begin(), calls.end(),
                          [&](const std::string& c) { return c.rfind(head, 0) == 0; }));
    }

    GameHarness& game_;
};

} // namespace ah::test

/*
 * Exercises the main menu scene: stored defaults, options, level buttons, panels, ads and the
 * links to the store. Settings are written to the store before open() when a test needs a certain
 * start, because the menu reads them as it wakes; afterwards the tests click buttons and compare
 * the widgets with the stored values. Derived fixtures add scripted ad networks or a substitute
 * for the desktop's opener. Effects of a click are checked at once, while sliders, toggles and
 * scene changes are given a frame first.
 */
#include "game/menus/MainMenuScript.h"

#include "game/ads/ADSControl.h"
#include "game/menus/StoredSettings.h"
#include "platform/adsdk/AdNetworks.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/Time.h"
#include "platform/input/InputSystem.h"
#include "platform/storage/SettingsStore.h"
#include "platform/system/SystemServices.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiSystem.h"
#include "tests/support/AdRequests.h"
#include "tests/support/GameHarness.h"
#include "tests/support/TempDir.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <set>
#include <thread>

namespace game {
namespace {

using ah::test::AdRequests;
using ah::test::GameHarness;

constexpr const char* kOptions = "Canvas/OptionsWindow/Panel/";

// The game's own main menu scene.
class MainMenu : public ::testing::Test {
protected:
    // The harness takes its definition only when it is built, so a derived fixture that needs
    // scripted ads has to hand it in here.
    explicit MainMenu(ah::test::GameHarnessDef def = {}) : game(def) {}
    ah::SettingsStore& store() { return game.engine().system<ah::SettingsStore>(); }
    // Loads the menu (it wakes during the load) and runs its first frame.
    void open() {
        game.loadContentScene("MainMenu");
        game.frames(1);
    }
    MainMenuScript& menu() { return game.component<MainMenuScript>("Menu"); }
    // Level buttons are numbered from 1, language buttons below from 0, matching the stored
    // language index.
    ah::Button& level(int n) {
        return game.component<ah::Button>("Canvas/LevelsPanel/Level" + std::to_string(n));
    }
    ah::Button& language(int i) {
        return game.component<ah::Button>(std::string(kOptions) + "Language" + std::to_string(i));
    }
    ah::Button& option(const char* name) {
        return game.component<ah::Button>(std::string(kOptions) + name);
    }
    ah::Slider& volume() {
        return game.component<ah::Slider>(std::string(kOptions) + "VolumeSlider");
    }
    ah::Toggle& mute() { return game.component<ah::Toggle>(std::string(kOptions) + "MuteToggle"); }
    // The mark of a choice or level button: its first child.
    bool marked(ah::Button& b) {
        // Relies on the mark being the first child; another child put before it in the scene would
        // be read in its place, and a button without children cannot be asked.
        return b.object().transform().children().front()->object().activeSelf();
    }
    // Asks for the whole chain of parents, so an active button inside a hidden panel does not
    // count as shown.
    bool shown(const std::string& path) { return game.object(path).activeInHierarchy(); }
    // Counts the open levels and, on the way, checks that each button's mark agrees with whether
    // it can be pressed, so callers get that check for free.
    int openLevels() {
        int open = 0;
        for (int n = 1; n <= MainMenuScript::kLevelButtons; ++n) {
            EXPECT_EQ(level(n).interactable(), marked(level(n))) << "level " << n;
            open += level(n).interactable() ? 1 : 0;
        }
        return open;
    }
    GameHarness game;
};

TEST_F(MainMenu, AFirstStartWritesTheDefaultsAndShowsTheStartState) {
    open();
    EXPECT_EQ(StoredSettings::get(store(), StoredSettings::kFirstTimeInGame), 1);
    EXPECT_FLOAT_EQ(StoredSettings::get(store(), StoredSettings::kSensitivity), 4.9f);
    EXPECT_EQ(StoredSettings::get(store(), StoredSettings::kLanguage), 0);
    EXPECT_FLOAT_EQ(StoredSettings::get(store(), StoredSettings::kVolume), 1.0f);
    // These are left out of the written defaults, so the test asks whether the key exists; reading
    // a value could not tell a missing key from a stored default.
    for (const char* key : {"ContrType", "CompletedLevels", "AdsRemoved"}) {
        EXPECT_FALSE(store().hasKey(key)) << key;
    }
    EXPECT_FALSE(mute().isOn());
    EXPECT_FLOAT_EQ(volume().value(), 1.0f);
    EXPECT_FLOAT_EQ(menu().audioSource->volume, 1.0f);
    EXPECT_TRUE(shown("Canvas/GeneralMenu"));
    EXPECT_FALSE(shown("Canvas/OptionsWindow"));
    // With no control scheme stored, swipe counts as the choice. A chosen button carries its mark
    // and cannot be pressed again, while the other stays free.
    EXPECT_TRUE(marked(option("SwipeButton")));
    EXPECT_FALSE(option("SwipeButton").interactable());
    EXPECT_FALSE(marked(option("JoystickButton")));
    EXPECT_TRUE(option("JoystickButton").interactable());
    EXPECT_EQ(openLevels(), 1);
    EXPECT_TRUE(level(1).interactable());

    menu().OpenOptionsWindow();
    EXPECT_TRUE(shown("Canvas/OptionsWindow"));
    // Just one language may be marked, and it is the one that cannot be pressed.
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(marked(language(i)), i == 0) << i;
        EXPECT_EQ(language(i).interactable(), i != 0) << i;
    }
}

TEST_F(MainMenu, ALaterStartKeepsWhatThePlayerChose) {
    // This flag tells the menu that the defaults were written before; without it, waking would put
    // them over the values stored below.
    StoredSettings::set(store(), StoredSettings::kFirstTimeInGame, 1);
    StoredSettings::set(store(), StoredSettings::kVolume, 0.3f);
    StoredSettings::set(store(), StoredSettings::kSensitivity, 12.0f);
    StoredSettings::set(store(), StoredSettings::kLanguage, 4);
    open();
    EXPECT_FLOAT_EQ(StoredSettings::get(store(), StoredSettings::kVolume), 0.3f);
    EXPECT_FLOAT_EQ(StoredSettings::get(store(), StoredSettings::kSensitivity), 12.0f);
    EXPECT_EQ(StoredSettings::get(store(), StoredSettings::kLanguage), 4);
    EXPECT_FLOAT_EQ(volume().value(), 0.3f);
    EXPECT_FLOAT_EQ(menu().audioSource->volume, 0.3f);
}

// A level left while paused could leave the clock stopped and the sound turned down. Both are put
// in that state before the load, so that waking has to undo it.
TEST_F(MainMenu, WakesWithTheClockRunningAndTheListenerAtFullVolume) {
    game.engine().time().setTimeScale(0.0f);
    game.engine().system<ah::AudioSystem>().setListenerVolume(0.2f);
    open();
    EXPECT_EQ(game.engine().time().timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(game.engine().system<ah::AudioSystem>().listenerVolume(), 1.0f);
}

// completed is the stored count and open the number of level buttons that must then be usable.
struct UnlockCase {
    int completed;
    int open;
};

class Unlocking : public MainMenu, public ::testing::WithParamInterface<UnlockCase> {};

TEST_P(Unlocking, OpensTheLevelButtonsThatTheCompletedLevelsEarn) {
    StoredSettings::set(store(), StoredSettings::kCompletedLevels, GetParam().completed);
    open();
    EXPECT_EQ(openLevels(), GetParam().open);
    // The count alone would also accept gaps, so this checks that the open buttons are the first
    // ones in the row.
    for (int n = 1; n <= GetParam().open; ++n) {
        EXPECT_TRUE(level(n).interactable()) << "the open levels come first: " << n;
    }
}

// The rule is completed + 1, capped at the fifteen buttons: 3 gives 4, 14 gives 15 and 15 stays at
// 15. Outside 0 to 15 the count is not trusted, so 16 does not open everything but falls back to
// one.
INSTANTIATE_TEST_SUITE_P(Table, Unlocking,
                         ::testing::Values(UnlockCase{0, 1}, UnlockCase{3, 4}, UnlockCase{14, 15},
                                           UnlockCase{15, 15},
                                           // A value the game never writes: only the first.
                                           UnlockCase{16, 1}, UnlockCase{-2, 1}));

TEST_F(MainMenu, TheMuteToggleHoldsTheVolumeAtNothingUntilTheSliderMoves) {
    open();
    // Turning mute on takes effect in the next frame, and zero then reaches the slider, the store
    // and the audio source alike.
    mute().setIsOn(true);
    game.frames(1);
    EXPECT_FLOAT_EQ(volume().value(), 0.0f);
    EXPECT_FLOAT_EQ(StoredSettings::get(store(), StoredSettings::kVolume), 0.0f);
    EXPECT_FLOAT_EQ(menu().audioSource->volume, 0.0f);
    // A move of the slider while mute is on is overruled within a frame, so 0.8 never stays in the
    // store.
    volume().setValue(0.8f);
    game.frames(1);
    EXPECT_FLOAT_EQ(StoredSettings::get(store(), StoredSettings::kVolume), 0.0f)
        << "held at nothing while on";
    // Turning mute off brings no earlier volume back, as zero has replaced it in the store. Five
    // frames give a late change time to show up before the slider is moved.
    mute().setIsOn(false);
    game.frames(5);
    EXPECT_FLOAT_EQ(volume().value(), 0.0f);
    EXPECT_FLOAT_EQ(StoredSettings::get(store(), StoredSettings::kVolume), 0.0f);
    volume().setValue(0.6f);
    game.frames(1);
    EXPECT_FLOAT_EQ(StoredSettings::get(store(), StoredSettings::kVolume), 0.6f);
    EXPECT_FLOAT_EQ(menu().audioSource->volume, 0.6f);
}

TEST_F(MainMenu, ChoosingTheJoystickMarksItAndFreesTheSwipeButton) {
    open();
    menu().OpenOptionsWindow();
    option("JoystickButton").click();
    // 1 stands for the joystick and 0 for swipe. The value, the marks and the pressable state all
    // change within the click, with no frame in between.
    EXPECT_EQ(StoredSettings::get(store(), StoredSettings::kContrType), 1);
    EXPECT_FALSE(option("JoystickButton").interactable());
    EXPECT_TRUE(marked(option("JoystickButton")));
    EXPECT_TRUE(option("SwipeButton").interactable());
    EXPECT_FALSE(marked(option("SwipeButton")));
    option("SwipeButton").click();
    EXPECT_EQ(StoredSettings::get(store(), StoredSettings::kContrType), 0);
    EXPECT_TRUE(marked(option("SwipeButton")));
}

TEST_F(MainMenu, AStoredSchemeTheGameNeverWritesLeavesBothSchemeButtonsUnmarked) {
    // Each scheme button compares with its own value, so 2 matches neither; there is no fallback
    // to swipe as there is when nothing is stored.
    StoredSettings::set(store(), StoredSettings::kContrType, 2);
    open();
    EXPECT_FALSE(marked(option("SwipeButton")));
    EXPECT_FALSE(marked(option("JoystickButton")));
}

TEST_F(MainMenu, ALanguageButtonStoresItsLanguageAndMarksItself) {
    open();
    menu().OpenOptionsWindow();
    // The old choice has to be released in the same click, or two languages would look chosen.
    language(7).click();
    EXPECT_EQ(StoredSettings::get(store(), StoredSettings::kLanguage), 7);
    EXPECT_TRUE(marked(language(7)));
    EXPECT_FALSE(language(7).interactable());
    EXPECT_FALSE(marked(language(0)));
    EXPECT_TRUE(language(0).interactable());
}

TEST_F(MainMenu, ALevelButtonStartsItsLevelThroughTheLoadingScreen) {
    // Three finished levels open the fourth, the highest one that can be clicked here.
    StoredSettings::set(store(), StoredSettings::kCompletedLevels, 3);
    open();
    level(4).click();
    // The level number is set during the click itself, whereas the scene changes only with the
    // next frame; the loading screen can thus read it as it wakes.
    EXPECT_EQ(MainMenuScript::classWide(game.engine()).levelToLoad, 4);
    game.frames(1);
    EXPECT_EQ(game.scenes().activeName(), "Loading");
}

TEST_F(MainMenu, PlayingShowsTheLevelsAndBackReturnsToTheMainPanel) {
    open();
    // A real tap on the play button, where the layout put it.
    game.engine().system<ah::UiSystem>().layout();
    const ah::Rect r = game.component<ah::UiRect>("Canvas/GeneralMenu/Play").screenRect();
    const ah::Vec2 centre{r.x + r.width / 2, r.y + r.height / 2};
    // Pointer 7 is an arbitrary finger. It goes down and up in separate frames so that the button
    // sees a full tap.
    game.input().setPointer(7, centre, true);
    game.frames(1);
    game.input().liftPointer(7);
    game.frames(1);
    EXPECT_FALSE(shown("Canvas/GeneralMenu"));
    EXPECT_TRUE(shown("Canvas/LevelsPanel/Level1"));
    // click() calls the button directly, past layout and pointer input, which the tap above has
    // already covered.
    game.component<ah::Button>("Canvas/LevelsPanel/Back").click();
    EXPECT_TRUE(shown("Canvas/GeneralMenu"));
}

TEST_F(MainMenu, QuitEndsTheApp) {
    open();
    game.component<ah::Button>("Canvas/GeneralMenu/Quit").click();
    // Quitting is a request to the engine and does not stop it on the spot, so the test can still
    // read it.
    EXPECT_TRUE(game.engine().quitRequested());
}

TEST_F(MainMenu, WorksWithoutAnAdController) {
    open();
    // Makes sure there really is no controller, otherwise the calls below would prove nothing.
    // With ads present these window changes make ad requests, so each one has to cope with the
    // missing instance.
    ASSERT_FALSE(ADSControl::instance(game.engine()));
    menu().OpenOptionsWindow();
    menu().CloseOptionsWindow();
    menu().OpenStartGameWindow();
    menu().OpenGeneralMenu();
    EXPECT_TRUE(shown("Canvas/GeneralMenu"));
}

// The menu's ads, behind the scripted networks.
class MainMenuAds : public MainMenu, public ::testing::WithParamInterface<bool> {
protected:
    MainMenuAds() : MainMenu({.scriptedAds = true}) {}
    // The controller must exist before the menu wakes, and the switch is set before that too.
    // Forgetting the requests last keeps those made by the load out of the counts.
    void SetUp() override {
        ads.startController();
        ADSControl::classWide(game.engine()).adsSwitchedOff = GetParam();
        open();
        ads.forget();
    }
    AdRequests ads{game};
};

TEST_P(MainMenuAds, TheOptionsWindowHidesTheBannerAndClosingItShowsItAgain) {
    const bool switchedOff = GetParam();
    game.component<MainMenuScript>("Menu").OpenOptionsWindow();
    EXPECT_EQ(ads.bannerHides(), 1);
    EXPECT_FALSE(ads.bannerAllowed());
    EXPECT_EQ(ads.interstitials(), 0);
    game.component<MainMenuScript>("Menu").CloseOptionsWindow();
    // The remote switch holds banners back itself; it only keeps the menu from asking
    // for the interstitial.
    EXPECT_EQ(ads.bannerShows(), switchedOff ? 0 : 1);
    EXPECT_EQ(ads.interstitials(), switchedOff ? 0 : 1);
}

// Going to the level choice asks for nothing; it is the way back that brings the ad.
TEST_P(MainMenuAds, BackToTheMainPanelAsksForAnInterstitialUnlessSwitchedOff) {
    game.component<MainMenuScript>("Menu").OpenStartGameWindow();
    EXPECT_EQ(ads.interstitials(), 0);
    game.component<MainMenuScript>("Menu").OpenGeneralMenu();
    EXPECT_EQ(ads.interstitials(), GetParam() ? 0 : 1);
}

// Runs each test twice, with the remote switch off and on.
INSTANTIATE_TEST_SUITE_P(Switch, MainMenuAds, ::testing::Bool());

// A stand-in for the desktop's opener, alone on PATH: it writes its arguments one a line
// after their count. Shell built-ins only.
class StoreLinks : public MainMenu {
protected:
    void SetUp() override {
        // getenv gives null for an unset variable, which a std::string cannot be built from.
        const char* path = std::getenv("PATH");
        oldPath_ = path != nullptr ? path : "";
        // The stream is a temporary, so the script is flushed and closed at the end of the
        // statement, before it can be run. The script creates "done" only after its output has
        // gone to "seen", so finding "done" means the arguments are complete.
        std::ofstream(bin / "xdg-open")
            << "#!/bin/sh\n{ printf '%s\\n' \"$#\"; for a in \"$@\"; do printf '%s\\n' \"$a\"; "
               "done; } >> '"
            << (bin / "seen").string() << "'\n: > '" << (bin / "done").string() << "'\n";
        std::filesystem::permissions(bin / "xdg-open", std::filesystem::perms::owner_all);
        // Replaces the search path instead of adding to it, so that no real opener can be started
        // by a test.
        setenv("PATH", bin.path().c_str(), 1);
        open();
    }
    // The environment belongs to the whole process, so the old path has to come back for the tests
    // that follow.
    void TearDown() override { setenv("PATH", oldPath_.c_str(), 1); }
    std::string opened() {
        // The opener runs as a process of its own, so this waits in real time: 500 rounds of 10
        // ms, about five seconds at most. If it never ran, the file cannot be read, the result is
        // empty and the comparison fails.
        for (int i = 0; i < 500 && !std::filesystem::exists(bin / "done"); ++i) {
            game.frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        std::ifstream in(bin / "seen");
        // Reads the characters unformatted, so the line breaks between the arguments are kept.
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    const ah::BuildSettings& build() { return game.engine().system<ah::AdNetworks>().settings(); }
    ah::test::TempDir bin;

private:
    std::string oldPath_;
};

TEST_F(StoreLinks, MoreGamesOpensTheMakersPageAsOneArgument) {
    game.component<ah::Button>("Canvas/GeneralMenu/MoreGames").click();
    // The leading 1 is the argument count: an address split by a shell or passed with extra
    // options would give a larger number and further lines.
    EXPECT_EQ(opened(), "1\n" + build().otherAppsUrl + "\n");
}

TEST_F(StoreLinks, RatingOpensThisGamesPageAsOneArgument) {
    game.component<ah::Button>("Canvas/GeneralMenu/Rate").click();
    // Same form as above with the other address, so mixing up the two buttons would show here.
    EXPECT_EQ(opened(), "1\n" + build().appStoreUrl + "\n");
}

} // namespace
} // namespace game

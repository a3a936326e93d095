/*
 * Plays sound clips from a speaker placed around the player and reads the caption that appears on
 * the overlay. Captions are switched through the stored player option, so a test that leaves
 * captions alone runs with the default. After play has stepped one frame, showing tells whether a
 * caption object exists and line reads its label. The last test leaves playback aside and measures
 * the caption texts of every language against the width of that label.
 */
#include "game/interface/Captions.h"

#include "game/menus/PlayerOptions.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/TextTable.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/FontLibrary.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiSystem.h"
#include "tests/support/GameHarness.h"
#include "tests/support/PlayerRoom.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {

// The player facing north (-z) at the origin, and a speaker somewhere in the room.
class CaptionsTest : public ::testing::Test {
protected:
    // The speaker's reach of 20 matters to the tests: a clip played further away than that must
    // bring no caption.
    void SetUp() override {
        game.loadScene("1", ah::test::playerRoom(R"({ "name": "Speaker", "position": [0, 1.6, -5],
            "components": [ { "type": "AudioSource", "spatial": true, "maxDistance": 20 } ] })"));
        game.frames(2);
    }
    // Writes the setting while the level is already running, so the tests also show that the
    // option takes effect without a reload.
    void captions(bool on) {
        PlayerOptions::set(game.engine().system<ah::SettingsStore>(), PlayerOptions::kCaptions,
                           on ? 1 : 0);
    }
    // Plays the clip from the speaker placed at `at`.
    void play(const char* clip, ah::Vec3 at = {0, 1.6f, -5}) {
        game.object("Speaker").transform().setPosition(at);
        std::string error;
        game.component<ah::AudioSource>("Speaker").playOneShot(
            game.engine().system<ah::AudioSystem>().clip(clip, error));
        game.frames(1);
    }
    bool showing() { return game.scenes().findByName("PlayerOverlay/Caption") != nullptr; }
    // Looks the label up by path, so a caption has to be there; the tests that may lack one assert
    // showing first.
    std::string line() { return game.component<ah::Text>("PlayerOverlay/Caption/Label").text(); }

    ah::test::GameHarness game;
};

TEST_F(CaptionsTest, SayNothingUnlessTheyAreOn) {
    play("door_open");
    EXPECT_FALSE(showing());
}

TEST_F(CaptionsTest, NameTheSoundAndTheSideItComesFrom) {
    captions(true);
    struct Case {
        const char* clip;
        ah::Vec3 at;
        const char* line;
    };
    // The player faces -z, so -x is left, +x is right and +z is behind. A sound ahead names no
    // side, and neither does the last one, about 0.7 away on the floor plan, although it lies to
    // the right and behind.
    for (const Case& c : {Case{"door_open", {0, 1.6f, -5}, "[A door opens]"},
                          Case{"enemy_walk", {-6, 1.6f, -1}, "[Footsteps], to the left"},
                          Case{"glass_break", {6, 1.6f, 0}, "[Glass shatters], to the right"},
                          Case{"unlock", {0, 1.6f, 6}, "[A lock clicks open], behind you"},
                          Case{"door_close", {0.5f, 1.6f, 0.5f}, "[A door closes]"}}) {
        // The sounds follow each other by a single frame in one running game, so the label must
        // change to the newest sound at once.
        play(c.clip, c.at);
        ASSERT_TRUE(showing()) << c.clip;
        EXPECT_EQ(line(), c.line);
    }
}

TEST_F(CaptionsTest, LeaveOutWhatIsOutOfEarshotOrNotWorthALineAndGoAfterAWhile) {
    captions(true);
    // 40 units away, twice the speaker's maximum distance of 20.
    play("door_open", {0, 1.6f, -40});
    EXPECT_FALSE(showing()) << "beyond the speaker's reach";
    // Played from the default place 5 units ahead, well within reach, so it is the clip and not
    // the distance that keeps the caption away.
    play("footstep1");
    EXPECT_FALSE(showing()) << "the player's own steps have no caption";
    play("caught");
    ASSERT_TRUE(showing());
    game.seconds(Captions::kShownFor + 0.1);
    EXPECT_FALSE(showing());
}

TEST_F(CaptionsTest, SpeakThePlayersLanguage) {
    captions(true);
    game.engine().system<ah::TextTable>().setLanguage(8);
    // Uses a sound from the side, so that both the sound's own text and the side phrase around it
    // have to come from the chosen language.
    play("enemy_chase", {-6, 1.6f, -1});
    EXPECT_EQ(line(), "[Biegnące kroki, idzie po ciebie], z lewej");
}

TEST_F(CaptionsTest, EveryLineFitsInEveryLanguage) {
    captions(true);
    play("door_open");
    auto& ui = game.engine().system<ah::UiSystem>();
    // The label gets its width from a layout pass, so this has to run before the width is read.
    ui.layout();
    const ah::Text& label = game.component<ah::Text>("PlayerOverlay/Caption/Label");
    const float width = label.getComponent<ah::UiRect>()->rect().width;
    auto& texts = game.engine().system<ah::TextTable>();
    for (int language = 0; language < ah::TextTable::kLanguages; ++language) {
        for (const std::string& id : texts.ids()) {
            const std::string& what = texts.text(id, language);
            // The sides are what a sound's line goes into.
            if (!id.starts_with("caption.") || what.find("{0}") != std::string::npos) {
                continue;
            }
            // A line is longest with a side attached, so each sound is measured inside all three
            // phrases, for example "[A door opens], to the left".
            for (const char* side : {"caption.left", "caption.right", "caption.behind"}) {
                // format takes no language of its own and uses the current one, so it must match
                // the language that the sound's text was read in.
                texts.setLanguage(language);
                const std::string full = texts.format(side, {what});
                EXPECT_LE(ui.fonts().measure(full, label.fontSize(), label.bold()).x, width)
                    << full;
            }
        }
    }
}

} // namespace
} // namespace game::test

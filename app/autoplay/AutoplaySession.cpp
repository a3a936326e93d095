/*
 * Plays a list of levels in turn and records how each one ended. Each poll checks the player's
 * flags and the game clock; an ended level is stored and the next scene is loaded, and the
 * scene-loaded callback then creates a new bot and restarts the clock. The shared next_ is the
 * current level counted from one, with zero meaning not started.
 */
#include "app/autoplay/AutoplaySession.h"

#include "game/interface/UIController.h"
#include "game/player/FirstPersonController.h"
#include "platform/engine/Engine.h"

#include <cstdio>
#include <sstream>

namespace app {

AutoplaySession::AutoplaySession(ah::Engine& engine, std::vector<std::string> levels,
                                 double secondsPerLevel)
    : engine_(engine), levels_(std::move(levels)), secondsPerLevel_(secondsPerLevel) {}

void AutoplaySession::onSceneLoaded() {
    const std::string& scene = engine_.scenes().activeName();
    // Started straight into the first level: play it as loaded, so a recorded run replays
    // with the same frames and draws as the one scene load the replay makes.
    if (next_ == 0 && !levels_.empty() && scene == levels_[0]) {
        next_ = 1;
    }
    // Loads of other scenes are ignored; loading the current level again gives it a new bot and a
    // full time limit.
    if (next_ > 0 && next_ <= levels_.size() && scene == levels_[next_ - 1]) {
        bot_ = std::make_unique<BotPlayer>(engine_);
        levelStart_ = engine_.time().gameTime();
        levelOver_ = false;
    }
}

void AutoplaySession::startNext() {
    ++next_;
    // With two levels the third call makes next_ 3 and quits; an empty list quits on the first
    // call.
    if (next_ > levels_.size()) {
        engine_.quit();
        return;
    }
    engine_.scenes().load(levels_[next_ - 1]);
}

void AutoplaySession::finishLevel(const std::string& outcome) {
    LevelResult r;
    r.level = levels_[next_ - 1];
    r.outcome = outcome;
    // Read before startNext(), which moves next_ on. Without a Canvas or its controller, the page
    // counts stay 0.
    r.gameSeconds = engine_.time().gameTime() - levelStart_;
    if (ah::SceneObject* canvas = engine_.scenes().findByName("Canvas")) {
        if (auto* ui = canvas->getComponent<game::UIController>()) {
            r.pages = ui->pagesCollected;
            r.pagesRequired = ui->pagesRequired;
        }
    }
    results_.push_back(r);
    levelOver_ = true;
    bot_.reset();
    startNext();
}

void AutoplaySession::onPollEvents() {
    if (next_ == 0) {
        startNext();
        return;
    }
    if (levelOver_ || !bot_) {
        return;
    }
    game::FirstPersonController* player = nullptr;
    if (ah::SceneObject* p = engine_.scenes().findByTag("Player")) {
        player = p->getComponent<game::FirstPersonController>();
    }
    // Checked before the loss, so a level with both flags set counts as won.
    if (player != nullptr && player->isGameWon) {
        finishLevel("won");
        return;
    }
    if (player != nullptr && player->isGameOver) {
        finishLevel("caught");
        return;
    }
    if (engine_.time().gameTime() - levelStart_ > secondsPerLevel_) {
        finishLevel("timed out");
        // finishLevel() has dropped the bot, so think() must not be reached.
        return;
    }
    bot_->think();
}

std::string AutoplaySession::report() const {
    std::ostringstream out;
    char line[160];
    for (const LevelResult& r : results_) {
        std::snprintf(line, sizeof line, "level %s: %s in %.1f s of game time, %d/%d pages\n",
                      r.level.c_str(), r.outcome.c_str(), r.gameSeconds, r.pages, r.pagesRequired);
        out << line;
    }
    return out.str();
}

} // namespace app

#pragma once

#include "app/autoplay/BotPlayer.h"
#include "platform/engine/EngineSystem.h"

#include <memory>
#include <string>
#include <vector>

namespace ah {
class Engine;
}

namespace app {

struct LevelResult {
    std::string level;
    std::string outcome; // "won", "caught" or "timed out"
    double gameSeconds = 0.0;
    int pages = 0;
    int pagesRequired = 0;
};

// --autoplay: plays the given levels one after the other with a bot at the controls, and
// keeps one result per level. The engine is asked to quit after the last.
class AutoplaySession : public ah::EngineSystem {
public:
    AutoplaySession(ah::Engine& engine, std::vector<std::string> levels, double secondsPerLevel);

    // The bot answers before anything reads the frame's input.
    void onPollEvents() override;
    void onSceneLoaded() override;

    bool finished() const { return next_ > levels_.size(); }
    const std::vector<LevelResult>& results() const { return results_; }
    // One line per level: level, outcome, game time, pages.
    std::string report() const;

private:
    void finishLevel(const std::string& outcome);
    void startNext();

    ah::Engine& engine_;
    std::vector<std::string> levels_;
    double secondsPerLevel_;
    std::size_t next_ = 0;
    std::unique_ptr<BotPlayer> bot_;
    std::vector<LevelResult> results_;
    double levelStart_ = 0.0;
    bool levelOver_ = true;
};

} // namespace app

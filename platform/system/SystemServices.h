#pragma once

#include "platform/engine/EngineSystem.h"

#include <string>
#include <string_view>
#include <vector>

namespace ah {

class Engine;

// What the game asks of the device itself: opening a web address in the browser and
// quitting. (The data folder is found before the engine starts: DataDir.h.)
class SystemServices final : public EngineSystem {
public:
    explicit SystemServices(Engine& engine);

    // Opens a web address in the user's browser without waiting for it. Only plain http
    // and https addresses are opened, and never through a shell. False, with a log line,
    // when the address is refused or the opener cannot be started; an opener that fails
    // later is logged when it ends.
    bool openUrl(std::string_view url);
    // The app ends after this frame.
    void quit();

    // Collects openers that have ended.
    void onFrameEnd() override;

private:
    struct Opener {
        int pid;
        std::string url;
    };

    Engine& engine_;
    std::vector<Opener> openers_;
};

} // namespace ah

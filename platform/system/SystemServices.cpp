/*
 * Starts a helper process to open a web address and passes a quit request on to the engine.
 * openUrl() has the address checked and turned into a command, spawns it and records its process
 * in openers_. onFrameEnd() then polls those processes, logs the ones that failed and drops the
 * ones that ended.
 */
#include "platform/system/SystemServices.h"

#include "platform/engine/Engine.h"
#include "platform/system/OpenUrlCommand.h"

#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace ah {

namespace {

// Frees the spawn actions on every way out of openUrl(). It cannot be copied, as two copies would
// destroy the same actions.
class SpawnActions {
public:
    SpawnActions() { posix_spawn_file_actions_init(&actions_); }
    ~SpawnActions() { posix_spawn_file_actions_destroy(&actions_); }
    SpawnActions(const SpawnActions&) = delete;
    SpawnActions& operator=(const SpawnActions&) = delete;
    posix_spawn_file_actions_t* get() { return &actions_; }

private:
    posix_spawn_file_actions_t actions_;
};

std::string inQuotes(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

} // namespace

SystemServices::SystemServices(Engine& engine) : engine_(engine) {}

bool SystemServices::openUrl(std::string_view url) {
    std::string refusal;
    std::vector<std::string> command = openUrlCommand(url, refusal);
    if (command.empty()) {
        engine_.log().error("Not opening " + inQuotes(url) + ": " + refusal);
        return false;
    }
    // These pointers lead into the strings of `command`, which must stay unchanged until the spawn
    // call returns. The null added at the end marks where the arguments stop.
    std::vector<char*> argv;
    for (std::string& argument : command) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    // The browser must not read the game's terminal.
    SpawnActions actions;
    posix_spawn_file_actions_addopen(actions.get(), STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    pid_t pid = 0;
    // The error code is the return value, not errno.
    const int error = posix_spawnp(&pid, argv[0], actions.get(), nullptr, argv.data(), environ);
    if (error != 0) {
        engine_.log().error("Cannot open " + inQuotes(url) + ": starting " + command[0] +
                            " failed: " + std::strerror(error));
        return false;
    }
    openers_.push_back({pid, std::string(url)});
    return true;
}

void SystemServices::quit() {
    engine_.quit();
}

void SystemServices::onFrameEnd() {
    std::erase_if(openers_, [this](const Opener& opener) {
        int status = 0;
        // WNOHANG returns 0 at once for a running process, so the frame does not wait. Collecting
        // an ended one also keeps it from lingering as a zombie.
        const pid_t ended = waitpid(opener.pid, &status, WNOHANG);
        if (ended == 0) {
            return false; // still running
        }
        if (ended < 0) {
            return true; // no longer ours to wait for
        }
        // An exit status exists only after a normal exit, so WIFEXITED is tested first; a process
        // killed by a signal is logged without a number.
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            engine_.log().error("Cannot open " + inQuotes(opener.url) + ": the opener ended with " +
                                (WIFEXITED(status) ? "status " + std::to_string(WEXITSTATUS(status))
                                                   : std::string("a signal")));
        }
        return true;
    });
}

} // namespace ah

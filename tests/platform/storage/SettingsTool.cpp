// A program of its own around the settings store, so a test can end one process and read
// what it left in the next:
//   settings_tool DIR (set-int KEY N | set-float KEY X | get-int KEY | get-float KEY |
//                      has KEY | frame-end | crash)...
// get-* and has print one line each. frame-end runs the store's end-of-frame step; crash ends
// the process at once, without the store's shutdown.
#include "platform/engine/Log.h"
#include "platform/storage/SettingsStore.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: settings_tool DIR OPERATION...\n");
        return 2;
    }
    ah::Log log;
    ah::SettingsStore store(log, argv[1]);
    for (int i = 2; i < argc; ++i) {
        const std::string_view op = argv[i];
        const bool hasKey = i + 1 < argc;
        const bool hasValue = i + 2 < argc;
        if (op == "set-int" && hasValue) {
            store.setInt(argv[i + 1], std::atoi(argv[i + 2]));
            i += 2;
        } else if (op == "set-float" && hasValue) {
            store.setFloat(argv[i + 1], std::strtof(argv[i + 2], nullptr));
            i += 2;
        } else if (op == "get-int" && hasKey) {
            std::printf("%d\n", store.getInt(argv[++i], -1));
        } else if (op == "get-float" && hasKey) {
            std::printf("%g\n", static_cast<double>(store.getFloat(argv[++i], -1.0f)));
        } else if (op == "has" && hasKey) {
            std::printf("%s\n", store.hasKey(argv[++i]) ? "yes" : "no");
        } else if (op == "frame-end") {
            store.onFrameEnd();
        } else if (op == "crash") {
            std::fflush(stdout);
            std::_Exit(3);
        } else {
            std::fprintf(stderr, "settings_tool: bad operation %s\n", argv[i]);
            return 2;
        }
    }
    return 0;
}

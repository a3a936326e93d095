#pragma once

#include "platform/engine/Log.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    std::string scene; // empty: the first scene of the build list
    bool headless = false;
    int frames = -1; // -1: run until quit
    std::filesystem::path dataDir;
    // The game's files; empty: the ones of the build or install tree the program is in.
    std::filesystem::path contentDir;
    std::filesystem::path levelsDir; // the scenes baked from the floor plans
    std::filesystem::path soundsDir;
    std::uint64_t seed = 1;
    bool seedGiven = false;
    bool validate = false;
    bool autoplay = false;            // a bot plays the levels (all of them, or --scene's)
    std::filesystem::path recordPath; // --record: write every frame's input here
    std::filesystem::path replayPath; // --replay: play a recording's input back
    std::filesystem::path screenshot; // empty: none; else a PNG of the last frame
    bool gles = false;                // OpenGL ES 3.0 instead of OpenGL 3.3 core
    bool fullscreen = false;
    bool vsync = true;
    int width = 1280;
    int height = 720;
    float renderScale = 0.0f; // share of the pixels the 3D view is shaded at; 0: chosen
    ah::ConsoleLevel logLevel = ah::ConsoleLevel::Everything; // the log file gets every line
    // Ad settings of the build, overridden for trying things out.
    std::string adSwitchUrl;
    std::string zorvoFill;
    std::string admobFill;
};

struct ParseResult {
    std::optional<Options> options; // none: exit with `exitCode` after printing `message`
    int exitCode = 0;
    std::string message;
};

// Reads the command line. --help and --version print and exit 0; a bad flag or value prints
// the problem and usage and exits 2.
ParseResult parseCommandLine(const std::vector<std::string>& args);

} // namespace app

/*
 * Turns the program's arguments into a ParseResult, using CLI11 to bind each flag to a field of a
 * local Options. Fields whose flag is absent keep the defaults of Options. The validators above
 * the parser look at an argument's raw text before it is converted, and return an empty string to
 * accept it or the error to show. Only a parse that succeeds fills result.options; help, version
 * and errors leave it empty, with a message and an exit code.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cmath>
#include <map>

namespace app {

namespace {

// The number parser takes "-1" for a huge unsigned number and wraps past 2^64; a seed must
// be written as the number it is.
const CLI::Validator kSeed(
    [](std::string& text) -> std::string {
        std::uint64_t value = 0;
        const char* end = text.data() + text.size();
        // std::from_chars takes no sign or leading blank and reports overflow: "-1" and
        // "18446744073709551616" set ec, while "12x" reads 12 and leaves stop at the x.
        const auto [stop, ec] = std::from_chars(text.data(), end, value);
        if (text.empty() || ec != std::errc{} || stop != end) {
            return "a seed is a whole number from 0 to 18446744073709551615, not '" + text + "'";
        }
        return {};
    },
    "0..2^64-1", "seed");

// NaN passes every range test; the number parser lets it through.
const CLI::Validator kFinite(
    [](std::string& text) -> std::string {
        float value = 0.0f;
        const char* end = text.data() + text.size();
        const auto [stop, ec] = std::from_chars(text.data(), end, value);
        // from_chars reads "nan" and "inf" without an error, so isfinite has to turn them down;
        // "1e40" is too large for a float and already fails through ec.
        if (ec != std::errc{} || stop != end || !std::isfinite(value)) {
            return "'" + text + "' is not a number";
        }
        return {};
    },
    "", "finite");

// A settings folder that is a file is a slip on the command line, not a reason to play
// without saving.
const CLI::Validator kFolderOrNothing(
    [](std::string& text) -> std::string {
        std::error_code ec;
        const std::filesystem::path path(text);
        // A path that does not exist passes, so a data folder need not be there yet. An error
        // while looking it up also counts as not existing.
        if (std::filesystem::exists(path, ec) && !std::filesystem::is_directory(path, ec)) {
            return "'" + text + "' is not a folder";
        }
        return {};
    },
    "", "folder");

} // namespace

ParseResult parseCommandLine(const std::vector<std::string>& args) {
    Options o;
    CLI::App cli{"afterhours: a first-person horror and escape game", "afterhours"};
    cli.add_option("--scene", o.scene, "Start in this scene (a name such as 1 or MainMenu)");
    cli.add_flag("--headless", o.headless, "Run without a window, at a fixed frame time");
    // The default of -1, no limit, lies outside this range, so it holds only when the flag is left
    // out.
    auto* frames = cli.add_option("--frames", o.frames, "Exit after this many frames")
                       ->check(CLI::Range(1, 1 << 30));
    cli.add_option("--data-dir", o.dataDir, "Where the settings store lives")
        ->check(kFolderOrNothing);
    cli.add_option("--content-dir", o.contentDir,
                   "Where the scenes and the rest of the content are")
        ->check(CLI::ExistingDirectory);
    cli.add_option("--levels-dir", o.levelsDir, "Where the levels baked from the floor plans are")
        ->check(CLI::ExistingDirectory);
    auto* seed = cli.add_option("--seed", o.seed, "Seed for every random draw")->check(kSeed);
    cli.add_flag("--validate", o.validate, "Check every scene file and exit");
    cli.add_flag("--autoplay", o.autoplay,
                 "Let a bot play every level (or only --scene's) and print how it went");
    auto* record =
        cli.add_option("--record", o.recordPath, "Write every frame's input to this file");
    cli.add_option("--replay", o.replayPath,
                   "Play back the input of a recording (same seed, same frames)")
        ->excludes(record);
    cli.add_option("--sounds-dir", o.soundsDir, "Where the game's sound clips are")
        ->check(CLI::ExistingDirectory);
    // One table serves both the check of --log-level and the lookup after parsing, so a level
    // added here is accepted and translated together.
    const std::map<std::string, ah::ConsoleLevel> logLevels = {
        {"info", ah::ConsoleLevel::Everything},
        {"error", ah::ConsoleLevel::Errors},
        {"off", ah::ConsoleLevel::Nothing}};
    std::string logLevel = "info";
    cli.add_option("--log-level", logLevel,
                   "What the console shows: info (every line), error or off; the log file in "
                   "the data dir gets every line")
        ->check(CLI::IsMember(logLevels));
    cli.set_version_flag("--version", "afterhours " AH_VERSION);
    auto* headless = cli.get_option("--headless");
    // The run loop captures at frame index frames - 1 (index 9 for --frames 10), so without a
    // frame count there is no last frame to save; headless draws nothing.
    cli.add_option("--screenshot", o.screenshot, "Write a PNG of the last frame (with --frames)")
        ->needs(frames)
        ->excludes(headless);
    cli.add_flag("--gles", o.gles, "Draw through OpenGL ES 3.0, as a phone does");
    cli.add_flag("--fullscreen", o.fullscreen, "Start in full screen");
    // The leading "!" makes the flag store false, so giving --no-vsync clears o.vsync.
    cli.add_flag("!--no-vsync", o.vsync, "Draw as fast as possible instead of with the display");
    cli.add_option("--width", o.width, "Window width in pixels")->check(CLI::Range(160, 16384));
    cli.add_option("--height", o.height, "Window height in pixels")->check(CLI::Range(120, 16384));
    cli.add_option("--render-scale", o.renderScale,
                   "Shade the 3D view at this share of the pixels (default: all on a graphics "
                   "card, half in software)")
        ->check(kFinite & CLI::Range(0.25f, 1.0f));
    cli.add_option("--ad-switch-url", o.adSwitchUrl,
                   "Fetch the remote ad switch from here (https, or http on this machine)");
    cli.add_option("--zorvo-fill", o.zorvoFill,
                   "How the desktop Zorvo Ads fills: always, never or fail:N, with @SECONDS");
    cli.add_option("--admob-fill", o.admobFill, "How the desktop AdMob fills, as --zorvo-fill");

    // CLI11 takes a vector of arguments back to front: {"afterhours", "--frames", "5"} becomes
    // {"5", "--frames"} once the program name, now last, is dropped.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    if (!reversed.empty()) {
        reversed.pop_back(); // the program name
    }
    ParseResult result;
    // The help and version exceptions derive from ParseError, so they must be caught first or they
    // would exit with 2.
    try {
        cli.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        result.message = cli.help();
        return result;
    } catch (const CLI::CallForVersion& version) {
        result.message = std::string(version.what()) + "\n";
        return result;
    } catch (const CLI::ParseError& e) {
        result.exitCode = 2;
        result.message = std::string("afterhours: ") + e.what() + "\n\n" + cli.help();
        return result;
    }
    // The value alone cannot tell --seed 1 from the default 1; a replay refuses a differing seed
    // only if it was given.
    o.seedGiven = seed->count() > 0;
    // at() finds its key: the text is either the default "info" or has passed IsMember.
    o.logLevel = logLevels.at(logLevel);
    result.options = o;
    return result;
}

} // namespace app

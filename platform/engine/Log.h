#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace spdlog {
class logger;
namespace sinks {
class sink;
}
} // namespace spdlog

namespace ah {

class LogFileSink;

enum class LogLevel { Normal, Error };

// What the console shows. The log file, once open, gets every line whatever this says.
enum class ConsoleLevel { Everything, Errors, Nothing };

struct LogLine {
    LogLevel level;
    std::string text;
};

// The engine's diagnostic log. Lines go to stderr and, once a file is opened, to a file a
// player can attach to a bug report; tests and the bot also read them back.
//
// Much of what is logged comes from outside (a server's answer, a file name, a library's
// message), so every line is written with its control characters escaped ("\n", "\x1b"):
// one call is one line, and nothing in the text can forge another or drive the terminal.
class Log {
public:
    // Runs whose files are kept: the one going on and the ones before it.
    static constexpr std::size_t kKeptRuns = 5;
    static constexpr const char* kFileName = "afterhours.log";

    Log();
    ~Log();

    void info(std::string_view text);
    void error(std::string_view text);

    // Kept lines, oldest first. Capture is on by default so a test can assert on what was said.
    const std::vector<LogLine>& lines() const { return lines_; }
    void clear() { lines_.clear(); }
    bool contains(std::string_view text) const;
    void setEcho(bool echo) {
        setConsoleLevel(echo ? ConsoleLevel::Everything : ConsoleLevel::Nothing);
    }
    void setConsoleLevel(ConsoleLevel level);
    void setCapture(bool capture) { capture_ = capture; }

    // From now on every line also goes to `folder`/afterhours.log, which starts with
    // `firstLine`. The file of the run before becomes afterhours.1.log, and so on; files
    // beyond kKeptRuns are dropped. Returns what went wrong, or an empty text.
    std::string openFile(const std::filesystem::path& folder, std::string_view firstLine);

private:
    void write(LogLevel level, std::string_view text);
    void closeFile();

    std::shared_ptr<spdlog::sinks::sink> console_;
    std::shared_ptr<LogFileSink> file_;
    std::shared_ptr<spdlog::logger> out_;
    ConsoleLevel consoleLevel_ = ConsoleLevel::Everything;
    std::vector<LogLine> lines_;
    bool capture_ = true;
};

// The text as it is logged: control characters, the C1 controls and bytes that are not UTF-8
// become escapes; everything else (accents, Cyrillic) stays as it is.
std::string escapeLogText(std::string_view text);

} // namespace ah

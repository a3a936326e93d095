#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace spdlog {
class logger;
}

namespace ah {

enum class LogLevel { Normal, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

// The engine's diagnostic log. Lines go to stderr; tests and the bot also read them back.
//
// Much of what is logged comes from outside (a server's answer, a file name, a library's
// message), so every line is written with its control characters escaped ("\n", "\x1b"):
// one call is one line, and nothing in the text can forge another or drive the terminal.
class Log {
public:
    Log();
    ~Log();

    void info(std::string_view text);
    void error(std::string_view text);

    // Kept lines, oldest first. Capture is on by default so a test can assert on what was said.
    const std::vector<LogLine>& lines() const { return lines_; }
    void clear() { lines_.clear(); }
    bool contains(std::string_view text) const;
    void setEcho(bool echo) { echo_ = echo; }
    void setCapture(bool capture) { capture_ = capture; }

private:
    void write(LogLevel level, std::string_view text);

    std::shared_ptr<spdlog::logger> out_;
    std::vector<LogLine> lines_;
    bool echo_ = true;
    bool capture_ = true;
};

// The text as it is logged: control characters, the C1 controls and bytes that are not UTF-8
// become escapes; everything else (accents, Cyrillic) stays as it is.
std::string escapeLogText(std::string_view text);

} // namespace ah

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

} // namespace ah

#include "platform/engine/Log.h"

#include <algorithm>
#include <cstdint>
#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace ah {

namespace {
// Captured lines are bounded so a long headless run cannot grow without end.
constexpr std::size_t kMaxKeptLines = 20000;
// A run that says more than this goes on in a new file, so no run fills the disk; the
// oldest kept file goes first.
constexpr std::size_t kMaxFileBytes = 4 * 1024 * 1024;

spdlog::level::level_enum spdlogLevel(LogLevel level) {
    return level == LogLevel::Error ? spdlog::level::err : spdlog::level::info;
}

bool consoleShows(ConsoleLevel console, LogLevel level) {
    switch (console) {
    case ConsoleLevel::Everything:
        return true;
    case ConsoleLevel::Errors:
        return level == LogLevel::Error;
    case ConsoleLevel::Nothing:
        return false;
    }
    return false;
}

void appendHex(std::string& out, unsigned char byte) {
    constexpr const char* kDigits = "0123456789abcdef";
    out += "\\x";
    out += kDigits[byte >> 4];
    out += kDigits[byte & 0xf];
}

// Length of the well-formed UTF-8 sequence at the start of `text`, or 0.
std::size_t utf8Length(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    std::uint32_t code = 0;
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
        code = lead & 0x1fu;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        code = lead & 0x0fu;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        code = lead & 0x07u;
    } else {
        return 0;
    }
    if (text.size() < length) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xc0) != 0x80) {
            return 0;
        }
        code = (code << 6) | (byte(i) & 0x3fu);
    }
    const std::uint32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool overlong = code < smallest[length];
    const bool surrogate = code >= 0xd800 && code <= 0xdfff;
    // U+0080 to U+009F are the C1 controls; some terminals take U+009B as an escape.
    const bool c1 = code >= 0x80 && code <= 0x9f;
    return overlong || surrogate || c1 || code > 0x10ffff ? 0 : length;
}

} // namespace

std::string escapeLogText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c < 0x7f) {
            out += static_cast<char>(c);
            ++i;
        } else if (c == '\n') {
            out += "\\n";
            ++i;
        } else if (c == '\r') {
            out += "\\r";
            ++i;
        } else if (c == '\t') {
            out += "\\t";
            ++i;
        } else if (const std::size_t n = c >= 0x80 ? utf8Length(text.substr(i)) : 0; n > 0) {
            out.append(text, i, n);
            i += n;
        } else {
            appendHex(out, c);
            ++i;
        }
    }
    return out;
}

Log::Log()
    : console_(std::make_shared<spdlog::sinks::stderr_sink_st>()),
      out_(std::make_shared<spdlog::logger>("afterhours", console_)) {
    console_->set_pattern("[%l] %v");
    out_->set_level(spdlog::level::info);
    // A run that ends in a crash still leaves its last lines in the file.
    out_->flush_on(spdlog::level::info);
}

Log::~Log() = default;

void Log::info(std::string_view text) {
    write(LogLevel::Normal, text);
}

void Log::error(std::string_view text) {
    write(LogLevel::Error, text);
}

bool Log::contains(std::string_view text) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const LogLine& line) { return line.text == text; });
}

void Log::setConsoleLevel(ConsoleLevel level) {
    consoleLevel_ = level;
    console_->set_level(level == ConsoleLevel::Everything ? spdlog::level::info
                        : level == ConsoleLevel::Errors   ? spdlog::level::err
                                                          : spdlog::level::off);
}

// The log file's sink. A disk that fills up or goes away mid-run ends the file, once and
// said, instead of throwing out of whatever was being logged.
class LogFileSink final : public spdlog::sinks::sink {
public:
    explicit LogFileSink(std::unique_ptr<spdlog::sinks::sink> file) : file_(std::move(file)) {}

    void log(const spdlog::details::log_msg& message) override {
        guarded([&] { file_->log(message); });
    }
    void flush() override {
        guarded([&] { file_->flush(); });
    }
    void set_pattern(const std::string& pattern) override { file_->set_pattern(pattern); }
    void set_formatter(std::unique_ptr<spdlog::formatter> formatter) override {
        file_->set_formatter(std::move(formatter));
    }
    // Why the file stopped; empty while it is written.
    const std::string& failure() const { return failure_; }

private:
    template <typename Write> void guarded(Write write) {
        if (!failure_.empty()) {
            return;
        }
        try {
            write();
        } catch (const spdlog::spdlog_ex& e) {
            failure_ = e.what();
        }
    }

    std::unique_ptr<spdlog::sinks::sink> file_;
    std::string failure_;
};

std::string Log::openFile(const std::filesystem::path& folder, std::string_view firstLine) {
    std::shared_ptr<LogFileSink> file;
    try {
        // Rotated at opening, so each run starts a file of its own.
        file = std::make_shared<LogFileSink>(std::make_unique<spdlog::sinks::rotating_file_sink_st>(
            (folder / kFileName).string(), kMaxFileBytes, kKeptRuns - 1, true));
    } catch (const spdlog::spdlog_ex& e) {
        return std::string("the log file cannot be written: ") + e.what();
    }
    file->set_pattern("[%Y-%m-%d %H:%M:%S.%e] [%l] %v");
    file->log(spdlog::details::log_msg("afterhours", spdlog::level::info,
                                       spdlog::string_view_t(firstLine.data(), firstLine.size())));
    file->flush();
    if (!file->failure().empty()) {
        return "the log file cannot be written: " + file->failure();
    }
    closeFile();
    file_ = std::move(file);
    out_->sinks().push_back(file_);
    return {};
}

void Log::closeFile() {
    auto& sinks = out_->sinks();
    sinks.erase(std::remove(sinks.begin(), sinks.end(), file_), sinks.end());
    file_.reset();
}

void Log::write(LogLevel level, std::string_view text) {
    std::string line = escapeLogText(text);
    if (file_ != nullptr || consoleShows(consoleLevel_, level)) {
        out_->log(spdlogLevel(level), "{}", line);
    }
    if (capture_) {
        if (lines_.size() >= kMaxKeptLines) {
            lines_.erase(lines_.begin(), lines_.begin() + kMaxKeptLines / 2);
        }
        lines_.push_back({level, std::move(line)});
    }
    if (file_ != nullptr && !file_->failure().empty()) {
        const std::string failure = file_->failure();
        closeFile();
        error("the log file stopped: " + failure);
    }
}

} // namespace ah

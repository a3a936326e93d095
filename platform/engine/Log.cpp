#include "platform/engine/Log.h"

#include <algorithm>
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

} // namespace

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

std::string Log::openFile(const std::filesystem::path& folder, std::string_view firstLine) {
    std::shared_ptr<spdlog::sinks::sink> file;
    try {
        // Rotated at opening, so each run starts a file of its own.
        file = std::make_shared<spdlog::sinks::rotating_file_sink_st>(
            (folder / kFileName).string(), kMaxFileBytes, kKeptRuns - 1, true);
    } catch (const spdlog::spdlog_ex& e) {
        return std::string("the log file cannot be written: ") + e.what();
    }
    file->set_pattern("[%Y-%m-%d %H:%M:%S.%e] [%l] %v");
    file->log(spdlog::details::log_msg("afterhours", spdlog::level::info,
                                       spdlog::string_view_t(firstLine.data(), firstLine.size())));
    file->flush();
    auto& sinks = out_->sinks();
    sinks.erase(std::remove(sinks.begin(), sinks.end(), file_), sinks.end());
    file_ = std::move(file);
    sinks.push_back(file_);
    return {};
}

void Log::write(LogLevel level, std::string_view text) {
    if (file_ != nullptr || consoleShows(consoleLevel_, level)) {
        out_->log(spdlogLevel(level), "{}", text);
    }
    if (capture_) {
        if (lines_.size() >= kMaxKeptLines) {
            lines_.erase(lines_.begin(), lines_.begin() + kMaxKeptLines / 2);
        }
        lines_.push_back({level, std::string(text)});
    }
}

} // namespace ah

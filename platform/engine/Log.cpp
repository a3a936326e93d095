#include "platform/engine/Log.h"

#include <algorithm>
#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace ah {

namespace {
// Captured lines are bounded so a long headless run cannot grow without end.
constexpr std::size_t kMaxKeptLines = 20000;
} // namespace

Log::Log()
    : out_(std::make_shared<spdlog::logger>("afterhours",
                                            std::make_shared<spdlog::sinks::stderr_sink_st>())) {
    out_->set_pattern("[%l] %v");
    out_->set_level(spdlog::level::info);
}

Log::~Log() = default;

void Log::info(std::string_view text) { write(LogLevel::Normal, text); }

void Log::error(std::string_view text) { write(LogLevel::Error, text); }

bool Log::contains(std::string_view text) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const LogLine& line) { return line.text == text; });
}

void Log::write(LogLevel level, std::string_view text) {
    if (echo_) {
        out_->log(level == LogLevel::Error ? spdlog::level::err : spdlog::level::info, "{}",
                  text);
    }
    if (capture_) {
        if (lines_.size() >= kMaxKeptLines) {
            lines_.erase(lines_.begin(), lines_.begin() + kMaxKeptLines / 2);
        }
        lines_.push_back({level, std::string(text)});
    }
}

} // namespace ah

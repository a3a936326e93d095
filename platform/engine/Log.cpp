#include "platform/engine/Log.h"

#include <algorithm>
#include <cstdint>
#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace ah {

namespace {
// Captured lines are bounded so a long headless run cannot grow without end.
constexpr std::size_t kMaxKeptLines = 20000;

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
    std::string line = escapeLogText(text);
    if (echo_) {
        out_->log(level == LogLevel::Error ? spdlog::level::err : spdlog::level::info, "{}", line);
    }
    if (capture_) {
        if (lines_.size() >= kMaxKeptLines) {
            lines_.erase(lines_.begin(), lines_.begin() + kMaxKeptLines / 2);
        }
        lines_.push_back({level, std::move(line)});
    }
}

} // namespace ah

#pragma once

#include "platform/input/InputFrame.h"

#include <cstdint>
#include <string>
#include <string_view>

// The input recording file, little-endian:
//   header  "AHINPUT" 0x1A, u32 format version, u64 seed
//   frames  'F', u32 byte length, then the frame's values (only those not at rest)
//   closing 'E', u32 number of frames, u32 CRC-32 of every byte before the closing mark
// A run that did not finish leaves no closing mark, so a cut-off file is always noticed; the
// checksum catches a changed byte that still reads as input.
namespace ah::recording {

inline constexpr std::string_view kMagic{"AHINPUT\x1a", 8};
inline constexpr std::uint32_t kVersion = 2;
inline constexpr std::size_t kHeaderSize = 8 + 4 + 8;
inline constexpr char kFrameMark = 'F';
inline constexpr char kEndMark = 'E';
inline constexpr std::size_t kEndSize = 1 + 4 + 4;
// An hour of play is some tens of megabytes.
inline constexpr std::size_t kMaxFileBytes = 512u << 20;

// The running CRC-32 of the bytes written or read so far.
class Checksum {
public:
    void add(std::string_view bytes);
    std::uint32_t value() const { return value_; }

private:
    std::uint32_t value_ = 0;
};

std::string encodeHeader(std::uint64_t seed);
// The frame record: mark, length, values.
std::string encodeFrame(const InputFrame& frame);
std::string encodeEnd(std::uint32_t frameCount, std::uint32_t checksum);

// Reads one frame's values (the bytes after the length). Returns an error text, empty on
// success.
std::string decodeFrame(std::string_view bytes, InputFrame& out);

} // namespace ah::recording

#pragma once

#include "platform/input/InputFrame.h"

#include <cstdint>
#include <string>
#include <string_view>

// The input recording file, little-endian:
//   header  "AHINPUT" 0x1A, u32 format version, u64 seed
//   frames  'F', u32 byte length, then the frame's values (only those not at rest)
//   closing 'E', u32 number of frames
// A run that did not finish leaves no closing mark, so a cut-off file is always noticed.
namespace ah::recording {

inline constexpr std::string_view kMagic{"AHINPUT\x1a", 8};
inline constexpr std::uint32_t kVersion = 1;
inline constexpr std::size_t kHeaderSize = 8 + 4 + 8;
inline constexpr char kFrameMark = 'F';
inline constexpr char kEndMark = 'E';

std::string encodeHeader(std::uint64_t seed);
// The frame record: mark, length, values.
std::string encodeFrame(const InputFrame& frame);
std::string encodeEnd(std::uint32_t frameCount);

// Reads one frame's values (the bytes after the length). Returns an error text, empty on
// success.
std::string decodeFrame(std::string_view bytes, InputFrame& out);

} // namespace ah::recording

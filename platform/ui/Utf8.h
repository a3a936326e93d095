#pragma once

#include <string>
#include <string_view>

namespace ah {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Code points of UTF-8 text. A broken sequence (stray continuation byte, overlong form,
// surrogate, beyond U+10FFFF, cut short) becomes U+FFFD and decoding goes on after it.
std::u32string decodeUtf8(std::string_view text);

} // namespace ah

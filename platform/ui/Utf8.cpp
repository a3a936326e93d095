/*
 * Decodes UTF-8 by taking the length from the lead byte, gathering six bits from each continuation
 * byte and checking the result, so malformed input gives replacement characters rather than an
 * error.
 */
#include "platform/ui/Utf8.h"

namespace ah {

std::u32string decodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int length = 0;
        char32_t cp = 0;
        // The smallest code point that needs this length. The bytes C0 80 decode to 0, which is
        // below 0x80, so the overlong form is rejected.
        char32_t minimum = 0;
        if (lead < 0x80) {
            out.push_back(lead);
            ++i;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
            cp = lead & 0x1F;
            minimum = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            cp = lead & 0x0F;
            minimum = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            cp = lead & 0x07;
            minimum = 0x10000;
        } else {
            out.push_back(kReplacementCharacter);
            ++i;
            continue;
        }
        int taken = 1;
        while (taken < length && i + taken < text.size() &&
               (static_cast<unsigned char>(text[i + taken]) & 0xC0) == 0x80) {
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + taken]) & 0x3F);
            ++taken;
        }
        // Skips only the bytes accepted: in E2 41 the lead becomes U+FFFD and 41 is then decoded
        // as 'A'.
        i += static_cast<std::size_t>(taken);
        const bool complete = taken == length;
        const bool valid =
            complete && cp >= minimum && cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF);
        out.push_back(valid ? cp : kReplacementCharacter);
    }
    return out;
}

} // namespace ah

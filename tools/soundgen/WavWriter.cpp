/*
 * Builds the whole WAV image in one string, header first and then samples, and writes it to disk
 * in one call.
 */
#include "tools/soundgen/WavWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace soundgen {

namespace {
// Appends the low n bytes of v, least significant first: 16 with n = 4 gives 10 00 00 00 in hex.
void put(std::string& s, std::uint32_t v, int n) {
    for (int i = 0; i < n; ++i) {
        s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    }
}
} // namespace

std::string writeWav(const std::filesystem::path& path, const Signal& signal) {
    const auto dataBytes = static_cast<std::uint32_t>(signal.size() * 2);
    std::string out = "RIFF";
    // The size field leaves out the first 8 of the 44 header bytes, hence 36.
    put(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    put(out, 16, 4);
    put(out, 1, 2); // PCM
    put(out, 1, 2); // mono
    put(out, kRate, 4);
    put(out, kRate * 2, 4); // bytes a second
    put(out, 2, 2);         // bytes a frame
    put(out, 16, 2);        // bits
    out += "data";
    put(out, dataBytes, 4);
    for (float x : signal) {
        // Clamping keeps loud samples from wrapping in the 16-bit cast: 1.5 becomes 32767.
        const long v = std::lround(std::clamp(x, -1.0f, 1.0f) * 32767.0f);
        put(out, static_cast<std::uint32_t>(static_cast<std::int16_t>(v)) & 0xFFFF, 2);
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(out.data(), static_cast<std::streamsize>(out.size()));
    return file ? std::string() : "cannot write " + path.string();
}

} // namespace soundgen

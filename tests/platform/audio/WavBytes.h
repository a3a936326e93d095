#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ah::test {

// A WAV file's bytes, built by hand so tests can also break them on purpose.
struct WavSpec {
    std::uint16_t format = 1;
    std::uint16_t channels = 1;
    std::uint32_t rate = 8000;
    std::uint16_t bits = 16;
    std::uint16_t blockAlign = 0; // 0: worked out from channels and bits
    bool formatChunk = true;
    bool dataFirst = false;
    bool extraChunk = false;
};

std::string wavBytes(const WavSpec& wav, const std::vector<std::int16_t>& samples);
// A mono 16-bit clip of `seconds` of a quiet tone at 8 kHz.
std::string toneWav(double seconds);

} // namespace ah::test

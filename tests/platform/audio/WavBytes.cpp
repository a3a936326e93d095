/*
 * Builds a WAV file in memory as a string. The format and sample bodies are filled first, each is
 * wrapped as a chunk in the order the spec asks for, and the RIFF header goes on last, once the
 * size behind it is known. Nothing checks the spec, so contradictory values reach the bytes as
 * given.
 */
#include "tests/platform/audio/WavBytes.h"

#include <cmath>

namespace ah::test {

namespace {
// Writes the low n bytes of v, lowest first, whatever the host's byte order: 8000 over 4 bytes
// becomes 40 1F 00 00.
void put(std::string& s, std::uint32_t v, int n) {
    for (int i = 0; i < n; ++i) {
        s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    }
}
void chunk(std::string& out, const char* id, const std::string& body) {
    out += id;
    put(out, static_cast<std::uint32_t>(body.size()), 4);
    out += body;
    // The size above leaves the pad byte out: "odd" claims 3 bytes but takes up 4, which keeps the
    // next chunk on an even offset.
    if (body.size() % 2 == 1) {
        out.push_back('\0');
    }
}
} // namespace

std::string wavBytes(const WavSpec& wav, const std::vector<std::int16_t>& samples) {
    std::string fmt;
    put(fmt, wav.format, 2);
    put(fmt, wav.channels, 2);
    put(fmt, wav.rate, 4);
    const std::uint16_t align = wav.blockAlign != 0
                                    ? wav.blockAlign
                                    : static_cast<std::uint16_t>(wav.channels * wav.bits / 8);
    put(fmt, wav.rate * align, 4);
    put(fmt, align, 2);
    put(fmt, wav.bits, 2);
    std::string data;
    for (std::int16_t s : samples) {
        if (wav.bits == 8) {
            // 8-bit samples are unsigned around 128 and keep only the high byte: 256 becomes 129,
            // -256 becomes 127.
            data.push_back(static_cast<char>((s >> 8) + 128));
        } else {
            put(data, static_cast<std::uint16_t>(s), 2);
        }
    }
    std::string body = "WAVE";
    if (wav.extraChunk) {
        chunk(body, "LIST", "odd");
    }
    if (wav.dataFirst) {
        chunk(body, "data", data);
    }
    if (wav.formatChunk) {
        chunk(body, "fmt ", fmt);
    }
    if (!wav.dataFirst) {
        chunk(body, "data", data);
    }
    std::string out = "RIFF";
    put(out, static_cast<std::uint32_t>(body.size()), 4);
    return out + body;
}

std::string toneWav(double seconds) {
    std::vector<std::int16_t> samples(static_cast<std::size_t>(std::lround(seconds * 8000.0)));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = static_cast<std::int16_t>(3000.0 * std::sin(static_cast<double>(i) * 0.3));
    }
    return wavBytes({}, samples);
}

} // namespace ah::test

/*
 * Turns the bytes of a WAV file into a clip of 16-bit samples. loadWav fetches the file and hands
 * its bytes to readWav, which walks the chunks in file order, takes the layout from the format
 * chunk and returns at the first data chunk that follows it. Each refusal returns null with the
 * reason in `error`; on success `error` is left untouched.
 */
#include "platform/audio/WavReader.h"

#include "platform/engine/FileRead.h"

namespace ah {

namespace {

// Sounds longer than this are not sounds this game has; a header claiming more is broken.
constexpr std::size_t kMaxBytes = 256u << 20;

// Reads n bytes, lowest first: 44 AC 00 00 gives 0x44 + 0xAC * 256 = 44100. Callers check
// beforehand that at + n lies inside b, and n is at most 4. The cast to unsigned char keeps bytes
// above 0x7F from being sign-extended over the higher bits.
std::uint32_t le(std::string_view b, std::size_t at, int n) {
    std::uint32_t v = 0;
    for (int i = 0; i < n; ++i) {
        v |= static_cast<std::uint32_t>(
                 static_cast<unsigned char>(b[at + static_cast<std::size_t>(i)]))
             << (8 * i);
    }
    return v;
}

constexpr std::uint16_t kPcm = 1;
constexpr std::uint16_t kExtensible = 0xFFFE;

} // namespace

AudioClipRef readWav(std::string_view b, std::string name, std::string& error) {
    if (b.size() < 12 || b.substr(0, 4) != "RIFF" || b.substr(8, 4) != "WAVE") {
        error = "not a WAV file (no RIFF WAVE header)";
        return nullptr;
    }
    if (b.size() > kMaxBytes) {
        error = "too large for a sound clip";
        return nullptr;
    }
    int channels = 0;
    int rate = 0;
    int bits = 0;
    bool haveFormat = false;
    std::size_t at = 12;
    // Goes on only while a whole 8-byte chunk header is left, so a shorter tail is ignored and the
    // subtraction below cannot wrap.
    while (at + 8 <= b.size()) {
        const std::string_view id = b.substr(at, 4);
        const std::size_t size = le(b, at + 4, 4);
        const std::size_t body = at + 8;
        // Compared with what is left instead of adding size to body, which could overflow where
        // size_t has 32 bits.
        if (size > b.size() - body) {
            error = "cut short: the '" + std::string(id) + "' chunk claims " +
                    std::to_string(size) + " bytes, " + std::to_string(b.size() - body) +
                    " are left";
            return nullptr;
        }
        if (id == "fmt ") {
            // The reads below reach up to byte 15 of the chunk.
            if (size < 16) {
                error = "its format chunk is too small";
                return nullptr;
            }
            std::uint16_t format = static_cast<std::uint16_t>(le(b, body, 2));
            channels = static_cast<int>(le(b, body + 2, 2));
            rate = static_cast<int>(le(b, body + 4, 4));
            const std::uint32_t blockAlign = le(b, body + 12, 2);
            bits = static_cast<int>(le(b, body + 14, 2));
            // The extensible form keeps the real format code in the first two bytes of its
            // sub-format field, at offset 24. With a shorter chunk the code stays 0xFFFE and is
            // refused below.
            if (format == kExtensible && size >= 40) {
                format = static_cast<std::uint16_t>(le(b, body + 24, 2));
            }
            if (format != kPcm) {
                error = "its samples are compressed or floating point (format " +
                        std::to_string(format) + "); only plain PCM is read";
                return nullptr;
            }
            if (channels != 1 && channels != 2) {
                error = "it has " + std::to_string(channels) +
                        " channels; only mono and stereo are read";
                return nullptr;
            }
            if (bits != 8 && bits != 16) {
                error =
                    "it has " + std::to_string(bits) + "-bit samples; only 8 and 16 bits are read";
                return nullptr;
            }
            // A stored rate too big for int turns negative in the cast and is refused here too.
            if (rate < 4000 || rate > 192000) {
                error = "its sample rate of " + std::to_string(rate) + " Hz is not a sound's";
                return nullptr;
            }
            // One frame holds a sample for each channel: 16-bit stereo needs 2 * 16 / 8 = 4 bytes.
            if (blockAlign != static_cast<std::uint32_t>(channels * bits / 8)) {
                error = "its format chunk does not add up (block size " +
                        std::to_string(blockAlign) + ")";
                return nullptr;
            }
            haveFormat = true;
        } else if (id == "data") {
            // Also keeps bits and channels from being zero in the divisions below.
            if (!haveFormat) {
                error = "its samples come before its format chunk";
                return nullptr;
            }
            const std::size_t bytesPerSample = static_cast<std::size_t>(bits / 8);
            // Rounds down to whole frames: 7 bytes of 16-bit stereo are 3 samples, then 1 frame,
            // so 2 samples are kept.
            const std::size_t count = size / bytesPerSample / static_cast<std::size_t>(channels) *
                                      static_cast<std::size_t>(channels);
            if (count == 0) {
                error = "it holds no samples";
                return nullptr;
            }
            std::vector<std::int16_t> samples(count);
            for (std::size_t i = 0; i < count; ++i) {
                if (bits == 8) {
                    const int u = static_cast<unsigned char>(b[body + i]);
                    // 8-bit samples are unsigned around 128: 0 becomes -32768, 128 becomes 0 and
                    // 255 becomes 32512.
                    samples[i] = static_cast<std::int16_t>((u - 128) * 256);
                } else {
                    samples[i] = static_cast<std::int16_t>(le(b, body + 2 * i, 2));
                }
            }
            return std::make_shared<const AudioClip>(std::move(name), rate, channels,
                                                     std::move(samples));
        }
        at = body + size + (size & 1u); // chunks are padded to an even size
    }
    error = haveFormat ? "it has no samples (no data chunk)" : "it has no format chunk";
    return nullptr;
}

AudioClipRef loadWav(const std::filesystem::path& path, std::string name, std::string& error) {
    // Ten minutes of CD-quality stereo; the game's clips are seconds long.
    constexpr std::size_t kMaxClipBytes = 100u << 20;
    std::string why;
    const std::optional<std::string> bytes = readFile(path, kMaxClipBytes, why);
    if (!bytes) {
        error = "cannot be read: " + why;
        return nullptr;
    }
    return readWav(*bytes, std::move(name), error);
}

} // namespace ah

/*
 * Turns the bytes of a recording into a list of frames, or refuses them with an error text. load
 * fetches the file under a size limit and hands it to parse, which checks the magic, the header's
 * length and the version, then walks the marked records. A replay is returned only at the closing
 * mark, once its count and checksum match what was read.
 */
#include "platform/input/InputReplay.h"

#include "platform/engine/FileRead.h"
#include "platform/input/RecordingFormat.h"

namespace ah {

namespace {
// Builds an n-byte little-endian number: bytes 2C 01 00 00 give 44 + 1 * 256 = 300. The cast
// through unsigned char keeps bytes from 0x80 up from being sign-extended into the higher bits.
// Callers must check the length first, as at + i is not checked here.
std::uint64_t readLittle(std::string_view bytes, std::size_t at, int n) {
    std::uint64_t v = 0;
    for (int i = 0; i < n; ++i) {
        v |= static_cast<std::uint64_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    }
    return v;
}
} // namespace

std::optional<InputReplay> InputReplay::load(const std::filesystem::path& path,
                                             std::string& error) {
    std::string why;
    const std::optional<std::string> bytes = readFile(path, recording::kMaxFileBytes, why);
    if (!bytes) {
        error = "cannot read the input recording " + path.string() + ": " + why;
        return std::nullopt;
    }
    return parse(*bytes, path.string(), error);
}

std::optional<InputReplay> InputReplay::parse(std::string_view bytes, const std::string& source,
                                              std::string& error) {
    using namespace recording;
    if (bytes.size() < kMagic.size() || bytes.substr(0, kMagic.size()) != kMagic) {
        error = source + " is not an input recording";
        return std::nullopt;
    }
    if (bytes.size() < kHeaderSize) {
        error = source + " is truncated: it ends inside its header";
        return std::nullopt;
    }
    // The version is checked before the fields behind it are read, since another version may lay
    // them out differently.
    const auto version = static_cast<std::uint32_t>(readLittle(bytes, kMagic.size(), 4));
    if (version != kVersion) {
        error = source + " is an input recording of format version " + std::to_string(version) +
                "; this build reads version " + std::to_string(kVersion) +
                " (record it again with this build)";
        return std::nullopt;
    }
    InputReplay replay;
    replay.seed_ = readLittle(bytes, kMagic.size() + 4, 8);

    std::size_t at = kHeaderSize;
    while (true) {
        const std::string where = "frame " + std::to_string(replay.frames_.size() + 1);
        if (at == bytes.size()) {
            error = source + " is truncated: it ends after " +
                    std::to_string(replay.frames_.size()) +
                    " frames without its closing mark (the recording run did not finish)";
            return std::nullopt;
        }
        const char mark = bytes[at];
        // A frame needs 5 bytes at this point, its mark and a 4-byte length. An unknown mark falls
        // under the same rule and is refused further down.
        if (bytes.size() - at < (mark == kEndMark ? kEndSize : 5)) {
            error = source + " is truncated: it ends inside " +
                    (mark == kEndMark ? std::string("its closing mark") : where);
            return std::nullopt;
        }
        const auto length = static_cast<std::uint32_t>(readLittle(bytes, at + 1, 4));
        at += 5;
        if (mark == kEndMark) {
            if (length != replay.frames_.size()) {
                error = source + " is damaged: its closing mark counts " + std::to_string(length) +
                        " frames, but it holds " + std::to_string(replay.frames_.size());
                return std::nullopt;
            }
            if (at + 4 != bytes.size()) {
                error = source + " is damaged: there are bytes after its closing mark";
                return std::nullopt;
            }
            Checksum checksum;
            // at now stands 5 bytes past the start of the closing mark, so at - 5 cuts the bytes
            // down to the header and the frames, the same span the recorder sums.
            checksum.add(bytes.substr(0, at - 5));
            if (readLittle(bytes, at, 4) != checksum.value()) {
                error = source + " is damaged: its checksum does not match its bytes";
                return std::nullopt;
            }
            return replay;
        }
        if (mark != kFrameMark) {
            error = source + " is damaged at " + where + ": it does not start with a frame mark";
            return std::nullopt;
        }
        // Subtracting avoids a sum that a huge length could overflow; at cannot be past the end
        // here, because its 5 bytes were checked above.
        if (bytes.size() - at < length) {
            error = source + " is truncated: it ends inside " + where;
            return std::nullopt;
        }
        InputFrame frame;
        const std::string why = decodeFrame(bytes.substr(at, length), frame);
        if (!why.empty()) {
            error = source + " is damaged at " + where + ": " + why;
            return std::nullopt;
        }
        replay.frames_.push_back(std::move(frame));
        at += length;
    }
}

} // namespace ah

/*
 * Streams a run's input to a binary file: the header first, then one encoded record per frame, and
 * a closing mark from the destructor. The checksum and the frame count grow with each write, so
 * they describe exactly the records handed over, in their order.
 */
#include "platform/input/InputRecorder.h"

#include <cerrno>
#include <cstring>

namespace ah {

std::unique_ptr<InputRecorder> InputRecorder::open(const std::filesystem::path& path,
                                                   std::uint64_t seed, std::string& error) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) {
        error = "cannot write the input recording " + path.string() + ": " + std::strerror(errno);
        return nullptr;
    }
    return std::make_unique<InputRecorder>(path, std::move(out), recording::encodeHeader(seed));
}

InputRecorder::InputRecorder(std::filesystem::path path, std::ofstream out, std::string_view header)
    : path_(std::move(path)), out_(std::move(out)) {
    out_.write(header.data(), static_cast<std::streamsize>(header.size()));
    checksum_.add(header);
}

InputRecorder::~InputRecorder() {
    // The closing mark carries the frame count and the checksum of header and records; its own
    // bytes are not part of that checksum.
    const std::string end = recording::encodeEnd(frames_, checksum_.value());
    out_.write(end.data(), static_cast<std::streamsize>(end.size()));
}

void InputRecorder::write(const InputFrame& frame) {
    const std::string record = recording::encodeFrame(frame);
    out_.write(record.data(), static_cast<std::streamsize>(record.size()));
    checksum_.add(record);
    ++frames_;
}

} // namespace ah

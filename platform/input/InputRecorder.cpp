#include "platform/input/InputRecorder.h"

#include "platform/input/RecordingFormat.h"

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
    const std::string header = recording::encodeHeader(seed);
    out.write(header.data(), static_cast<std::streamsize>(header.size()));
    return std::make_unique<InputRecorder>(path, std::move(out));
}

InputRecorder::InputRecorder(std::filesystem::path path, std::ofstream out)
    : path_(std::move(path)), out_(std::move(out)) {}

InputRecorder::~InputRecorder() {
    const std::string end = recording::encodeEnd(frames_);
    out_.write(end.data(), static_cast<std::streamsize>(end.size()));
}

void InputRecorder::write(const InputFrame& frame) {
    const std::string record = recording::encodeFrame(frame);
    out_.write(record.data(), static_cast<std::streamsize>(record.size()));
    ++frames_;
}

} // namespace ah

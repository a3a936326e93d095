#pragma once

#include "platform/input/InputFrame.h"
#include "platform/input/RecordingFormat.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace ah {

// Writes every frame's input to a file (--record), so a bug report can carry the run. The
// closing mark goes in when the recorder is destroyed, at the end of the run.
class InputRecorder {
public:
    // Creates (or replaces) the file and writes the header; null and `error` set when it cannot be
    // written.
    static std::unique_ptr<InputRecorder> open(const std::filesystem::path& path,
                                               std::uint64_t seed, std::string& error);
    InputRecorder(std::filesystem::path path, std::ofstream out, std::string_view header);
    ~InputRecorder();
    InputRecorder(const InputRecorder&) = delete;
    InputRecorder& operator=(const InputRecorder&) = delete;

    void write(const InputFrame& frame);
    std::uint32_t framesWritten() const { return frames_; }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
    std::ofstream out_;
    std::uint32_t frames_ = 0;
    recording::Checksum checksum_;
};

} // namespace ah

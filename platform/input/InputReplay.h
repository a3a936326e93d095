#pragma once

#include "platform/input/InputFrame.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace ah {

// A recording read back for --replay. The whole file is checked when it is read, so a
// damaged, cut-off or foreign file is refused before the run starts, never halfway.
class InputReplay {
public:
    // The recording, or none and `error` saying what is wrong with the file.
    static std::optional<InputReplay> load(const std::filesystem::path& path, std::string& error);
    // The same from bytes already in memory; `source` names them in errors.
    static std::optional<InputReplay> parse(std::string_view bytes, const std::string& source,
                                            std::string& error);

    std::uint64_t seed() const { return seed_; }
    std::size_t frameCount() const { return frames_.size(); }
    bool finished() const { return next_ >= frames_.size(); }
    // The next frame, without taking it.
    const InputFrame* peek() const { return finished() ? nullptr : &frames_[next_]; }
    // Takes the next frame; null once all are played.
    const InputFrame* next() { return finished() ? nullptr : &frames_[next_++]; }

private:
    std::uint64_t seed_ = 0;
    std::vector<InputFrame> frames_;
    std::size_t next_ = 0;
};

} // namespace ah

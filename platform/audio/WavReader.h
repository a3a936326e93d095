#pragma once

#include "platform/audio/AudioClip.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace ah {

// Reads uncompressed PCM WAV files (8 or 16 bits, mono or stereo). Anything else, or a file
// that is cut short or inconsistent, is refused with the reason in `error`.
AudioClipRef readWav(std::string_view bytes, std::string name, std::string& error);
AudioClipRef loadWav(const std::filesystem::path& path, std::string name, std::string& error);

} // namespace ah

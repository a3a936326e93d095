#pragma once

#include "tools/soundgen/Dsp.h"

#include <filesystem>
#include <string>

namespace soundgen {

// Writes a mono 16-bit PCM WAV file. Returns an error text, empty on success.
std::string writeWav(const std::filesystem::path& path, const Signal& signal);

} // namespace soundgen

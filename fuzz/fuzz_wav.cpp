// The sound clip reader on arbitrary bytes.
#include "fuzz/FuzzFiles.h"
#include "platform/audio/WavReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const ah::AudioClipRef clip = ah::readWav(ah::fuzz::bytesOf(data, size), "fuzz", error);
    if (!clip && error.empty()) {
        __builtin_trap();
    }
    return 0;
}

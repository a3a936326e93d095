// The input recording reader (--replay) on arbitrary bytes.
#include "fuzz/FuzzFiles.h"
#include "platform/input/InputReplay.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const auto replay = ah::InputReplay::parse(ah::fuzz::bytesOf(data, size), "fuzz", error);
    if (!replay && error.empty()) {
        __builtin_trap(); // a refusal always says why
    }
    return 0;
}

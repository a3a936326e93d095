// The build settings reader (content/config/build.json) on arbitrary bytes.
#include "fuzz/FuzzFiles.h"
#include "platform/adsdk/BuildSettings.h"

// Each input overwrites the same file and is read into fresh settings, so no result carries over
// from one call to the next.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path file = ah::fuzz::scratchDir() / "build.json";
    ah::fuzz::writeFile(file, ah::fuzz::bytesOf(data, size));
    ah::BuildSettings settings;
    ah::readBuildSettings(file, settings);
    return 0;
}

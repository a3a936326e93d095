// The content config readers (content/config/layers.json and scenes.json) on arbitrary bytes:
// the input is the layers file, a NUL byte, then the scenes file.
#include "fuzz/FuzzFiles.h"
#include "platform/engine/ContentConfig.h"
#include "platform/engine/Engine.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = ah::fuzz::bytesOf(data, size);
    const std::size_t split = std::min(input.find('\0'), input.size());
    const std::filesystem::path config = ah::fuzz::scratchDir() / "config";
    std::filesystem::create_directories(config);
    ah::fuzz::writeFile(config / "layers.json", input.substr(0, split));
    ah::fuzz::writeFile(config / "scenes.json", input.substr(std::min(split + 1, input.size())));
    ah::Engine engine(ah::EngineConfig{ah::fuzz::scratchDir(), 1});
    engine.log().setEcho(false);
    ah::SceneConfig out;
    ah::applyContentConfig(engine, out);
    return 0;
}

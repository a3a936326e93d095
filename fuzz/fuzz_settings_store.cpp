// The settings store opened on a file of arbitrary bytes: it reads what it can or sets the
// file aside, and goes on writing either way.
#include "fuzz/FuzzFiles.h"
#include "platform/engine/Log.h"
#include "platform/storage/SettingsStore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path dir = ah::fuzz::scratchDir() / "data";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    ah::fuzz::writeFile(dir / ah::SettingsStore::kFileName, ah::fuzz::bytesOf(data, size));
    ah::Log log;
    log.setEcho(false);
    ah::SettingsStore store(log, dir);
    store.setInt("CompletedLevels", store.getInt("CompletedLevels") + 1);
    store.setFloat("Volume", store.getFloat("Volume") / 2.0f);
    if (!store.commit()) {
        __builtin_trap(); // a bad file is set aside and a new one made: saving works
    }
    return 0;
}

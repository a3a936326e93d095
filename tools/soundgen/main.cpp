// Synthesises the game's sounds into WAV files: soundgen OUTPUT_FOLDER.
#include "tools/soundgen/Sounds.h"
#include "tools/soundgen/WavWriter.h"

#include <filesystem>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: soundgen OUTPUT_FOLDER\n";
        return 2;
    }
    const std::filesystem::path out = argv[1];
    std::error_code ec;
    // With ec passed in, failure is reported there instead of thrown; a folder that already exists
    // is no error.
    std::filesystem::create_directories(out, ec);
    if (ec) {
        std::cerr << "soundgen: cannot make " << out << ": " << ec.message() << "\n";
        return 1;
    }
    // Each sound is made and written before the next; the first failure ends the run and leaves
    // earlier files in place.
    for (const soundgen::Sound& sound : soundgen::gameSounds()) {
        const std::string error = soundgen::writeWav(out / (sound.name + ".wav"), sound.make());
        if (!error.empty()) {
            std::cerr << "soundgen: " << error << "\n";
            return 1;
        }
    }
    return 0;
}

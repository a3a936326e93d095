// Draws the game's icon into a desktop icon theme folder:
// icongen OUTPUT_FOLDER NAME SIZE... writes OUTPUT_FOLDER/<SIZE>x<SIZE>/apps/NAME.png.
#include "tools/icongen/IconPainter.h"

#include <filesystem>
#include <iostream>
#include <stb/stb_image_write.h>
#include <string>

// Returns 2 for bad arguments, 1 when a folder or picture cannot be written and 0 once every size
// is done. Sizes are handled in the order given, so an error at a later one leaves the earlier
// pictures on disk.
int main(int argc, char** argv) {
    if (argc < 4) {
        std::cerr << "usage: icongen OUTPUT_FOLDER NAME SIZE...\n";
        return 2;
    }
    const std::filesystem::path out = argv[1];
    const std::string name = argv[2];
    for (int i = 3; i < argc; ++i) {
        // Text with no leading number reads as 0, so the range check below turns it away too.
        const int size = std::atoi(argv[i]);
        if (size < 8 || size > 1024) {
            std::cerr << "icongen: a size is a number of pixels from 8 to 1024, not \"" << argv[i]
                      << "\"\n";
            return 2;
        }
        const std::string square = std::to_string(size) + "x" + std::to_string(size);
        const std::filesystem::path folder = out / square / "apps";
        std::error_code ec;
        // A folder that already exists is no error, so the tool can run again over its own output.
        std::filesystem::create_directories(folder, ec);
        if (ec) {
            std::cerr << "icongen: cannot make " << folder << ": " << ec.message() << "\n";
            return 1;
        }
        const icongen::Picture picture = icongen::paintIcon(size);
        const std::filesystem::path file = folder / (name + ".png");
        // The last argument is the bytes from one row to the next: 64 pixels at four bytes each is
        // 256, with no padding.
        if (stbi_write_png(file.string().c_str(), size, size, 4, picture.rgba.data(), size * 4) ==
            0) {
            std::cerr << "icongen: cannot write " << file << "\n";
            return 1;
        }
    }
    return 0;
}

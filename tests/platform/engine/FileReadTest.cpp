/*
 * Checks how readFile returns a file's bytes and how it turns down paths it will not read. The
 * tests build real folders, pipes and files in a TempDir, then compare the returned optional and
 * the error text. The cap is the second argument, and a file of exactly that size is still
 * accepted.
 */
#include "platform/engine/FileRead.h"

#include "tests/support/TempDir.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace ah::test {
namespace {

TEST(ReadFile, ReadsARegularFileWhole) {
    TempDir dir;
    // The explicit length 20 keeps the zero byte and the text after it; built from the bare
    // literal, the string would end at the zero.
    const std::string bytes = std::string("with a zero \0 inside", 20) + std::string(70000, 'x');
    std::ofstream(dir / "f", std::ios::binary) << bytes;
    std::string error;
    const std::optional<std::string> read = readFile(dir / "f", bytes.size(), error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(*read, bytes);
    // The unnamed stream creates the file and closes it at the end of the statement. An empty file
    // must give an empty string, not an empty optional.
    std::ofstream(dir / "empty", std::ios::binary);
    EXPECT_EQ(readFile(dir / "empty", 10, error), std::string());
}

// Each of these once aborted or hung a reader of content or recordings.
TEST(ReadFile, RefusesWhatIsNotARegularFileOfAtMostTheCapBeforeReadingIt) {
    TempDir dir;
    std::filesystem::create_directory(dir / "folder");
    ASSERT_EQ(mkfifo((dir / "pipe").c_str(), 0600), 0);
    // One byte over the cap of 100 passed below.
    std::ofstream(dir / "big", std::ios::binary) << std::string(101, 'x');
    struct Case {
        std::filesystem::path path;
        const char* error;
    };
    const Case cases[] = {
        {dir / "folder", "is a folder"},
        {dir / "pipe", "is a pipe, not a file"},  // with no writer: opening it would wait
        {"/dev/zero", "is a device, not a file"}, // endless
        {dir / "big", "is larger than 100 bytes"},
        {dir / "missing", "No such file or directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.string());
        std::string error;
        EXPECT_FALSE(readFile(c.path, 100, error));
        EXPECT_EQ(error, c.error);
    }
}

} // namespace
} // namespace ah::test

/*
 * Checks the three places a log line goes: the list in memory, the console on stderr and the file
 * on disk. The tests capture stderr, read log files back from a TempDir, and use a SmallDisk to
 * run out of room. A failing file must leave the list in memory working. The last tests cover
 * escapeLogText, which keeps text from outside on a single line.
 */
#include "platform/engine/Log.h"

#include "tests/support/SmallDisk.h"
#include "tests/support/TempDir.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace ah::test {
namespace {

// Reads the whole file as text. A file that cannot be opened gives an empty string, so a find in
// it fails the test instead of stopping it.
std::string fileText(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Logs one info and one error line at the given level and returns what reached stderr. GoogleTest
// allows one stderr capture at a time, so each capture must be ended by GetCapturedStderr before
// the next call begins.
std::string consoleOf(ConsoleLevel level) {
    Log log;
    log.setConsoleLevel(level);
    testing::internal::CaptureStderr();
    log.info("the switch says on");
    log.error("No ad to show");
    return testing::internal::GetCapturedStderr();
}

TEST(Log, TheConsoleShowsWhatItsLevelLetThrough) {
    EXPECT_EQ(consoleOf(ConsoleLevel::Everything),
              "[info] the switch says on\n[error] No ad to show\n");
    EXPECT_EQ(consoleOf(ConsoleLevel::Errors), "[error] No ad to show\n");
    EXPECT_EQ(consoleOf(ConsoleLevel::Nothing), "");
}

TEST(Log, TheFileGetsEveryLineWhateverTheConsoleShows) {
    TempDir data;
    {
        // The log lives in an inner block so that it is destroyed, and its file closed, before the
        // file is read back.
        Log log;
        log.setConsoleLevel(ConsoleLevel::Nothing);
        ASSERT_EQ(log.openFile(data.path(), "afterhours 1.2.3"), "");
        log.info("Loading Ad: inter");
        log.error("Error showing Ad Unit inter");
        // Two, not three: the heading given to openFile goes to the file but is not counted among
        // the lines.
        EXPECT_EQ(log.lines().size(), 2u);
    }
    const std::string text = fileText(data / Log::kFileName);
    const auto first = text.find("afterhours 1.2.3");
    const auto info = text.find("[info] Loading Ad: inter\n");
    const auto error = text.find("[error] Error showing Ad Unit inter\n");
    ASSERT_NE(first, std::string::npos) << text;
    ASSERT_NE(info, std::string::npos) << text;
    ASSERT_NE(error, std::string::npos) << text;
    // Finding the three texts is not enough; their positions must also rise, heading first and
    // then the lines in the order they were logged.
    EXPECT_LT(first, info);
    EXPECT_LT(info, error);
}

TEST(Log, TheLastFewRunsAreKeptNewestInThePlainName) {
    TempDir data;
    // Two runs more than are kept, so the two earliest files have to disappear.
    const int runs = static_cast<int>(Log::kKeptRuns) + 2;
    for (int run = 1; run <= runs; ++run) {
        // A fresh Log in each pass stands for a new run of the program, and it is gone before the
        // next one opens the same folder.
        Log log;
        log.setEcho(false);
        ASSERT_EQ(log.openFile(data.path(), "run " + std::to_string(run)), "");
    }
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(data.path())) {
        ++files;
    }
    EXPECT_EQ(files, static_cast<int>(Log::kKeptRuns));
    // The newest run has the plain name, and a higher number in the name means an older run.
    EXPECT_NE(fileText(data / "afterhours.log").find("run " + std::to_string(runs)),
              std::string::npos);
    EXPECT_NE(fileText(data / "afterhours.1.log").find("run " + std::to_string(runs - 1)),
              std::string::npos);
    // The numbers in the names end at kKeptRuns - 1 because the plain name takes one place. With 5
    // kept, say, 7 runs are made and the files hold runs 7, 6, 5, 4 and 3, so the oldest is run 3
    // whatever the constant is.
    const std::string oldest = "afterhours." + std::to_string(Log::kKeptRuns - 1) + ".log";
    EXPECT_NE(fileText(data / oldest).find("run 3"), std::string::npos);
}

TEST(Log, AFolderThatCannotHoldTheFileIsSaidAndTheLogGoesOn) {
    TempDir data;
    // A regular file stands where openFile expects a folder, so no log file can be created beneath
    // it.
    std::ofstream(data / "not-a-folder") << "x";
    Log log;
    log.setEcho(false);
    const std::string error = log.openFile(data / "not-a-folder", "afterhours");
    EXPECT_NE(error.find("the log file cannot be written"), std::string::npos) << error;
    log.info("still here");
    EXPECT_TRUE(log.contains("still here"));
}

// Once a full disk threw out of the line being logged and ended the game.
TEST(Log, ADiskThatFillsUpEndsTheFileOnceAndTheLogGoesOn) {
    SmallDisk disk(1 << 20);
    // The disk cannot be set up on every machine, so the test is skipped there with the reason
    // instead of failing.
    if (!disk.available()) {
        GTEST_SKIP() << "no disk of our own here: " << disk.whyNot();
    }
    Log log;
    log.setConsoleLevel(ConsoleLevel::Nothing);
    ASSERT_EQ(log.openFile(disk.path(), "afterhours"), "");
    // The file is opened while there is still room and the disk is filled afterwards, so the
    // failure comes while logging and not in openFile.
    disk.fill();
    for (int i = 0; i < 100; ++i) {
        log.info("line " + std::to_string(i));
    }
    int stopped = 0;
    for (const LogLine& line : log.lines()) {
        // Searching backwards from position 0 can match only at the start, so this counts lines
        // that begin with the prefix.
        stopped += line.text.rfind("the log file stopped: ", 0) == 0 ? 1 : 0;
    }
    // A hundred lines are logged to a full disk, yet the failure is told once. Telling it for each
    // line would bury the log in its own complaints.
    EXPECT_EQ(stopped, 1);
    EXPECT_TRUE(log.contains("line 99"));
    disk.freeSpace();
    // The same Log object is opened again, which shows that a file that stopped does not bar a
    // later one.
    const std::string error = log.openFile(disk.path(), "afterhours");
    EXPECT_EQ(error, "") << "a disk with room again takes a file again";
}

TEST(Log, AFullDiskRefusesTheFileAtOpening) {
    SmallDisk disk(1 << 20);
    if (!disk.available()) {
        GTEST_SKIP() << "no disk of our own here: " << disk.whyNot();
    }
    // Filled before openFile this time, so the error comes back as its return value.
    disk.fill();
    Log log;
    log.setEcho(false);
    const std::string error = log.openFile(disk.path(), "afterhours");
    EXPECT_NE(error.find("the log file cannot be written"), std::string::npos) << error;
    log.info("still here");
    EXPECT_TRUE(log.contains("still here"));
}

TEST(LogText, ControlCharactersAreEscapedAndTextStaysAsItIs) {
    struct Case {
        // A std::string and not a char pointer, because one case has a zero byte in the middle.
        std::string in;
        std::string out;
    };
    // Control characters and bytes that are not valid UTF-8 come out as visible escapes, while
    // valid text in any script is left alone. A backslash already in the text is not doubled. One
    // literal below is split in two because a hex escape takes in all the hex digits that follow,
    // so the 31 would otherwise become part of it.
    const Case cases[] = {
        {"Settings saved", "Settings saved"},
        {"off\n", "off\\n"},
        {"a\r\nforged line", "a\\r\\nforged line"},
        {"tab\there", "tab\\there"},
        {"\x1b[2Jcleared", "\\x1b[2Jcleared"},
        {std::string("nul\0byte", 8), "nul\\x00byte"},
        {"del\x7f", "del\\x7f"},
        {"back\\slash", "back\\slash"},
        {"Настройки, café, 日本", "Настройки, café, 日本"},
        {"\xc2\x9b"
         "31m",
         "\\xc2\\x9b31m"},                   // U+009B, a one-character escape in some terminals
        {"\xff\xfe", "\\xff\\xfe"},          // not UTF-8
        {"\xc0\xaf", "\\xc0\\xaf"},          // an overlong '/'
        {"cut \xd0", "cut \\xd0"},           // a sequence cut short
        {"\xed\xa0\x80", "\\xed\\xa0\\x80"}, // a surrogate
    };
    for (const Case& c : cases) {
        EXPECT_EQ(escapeLogText(c.in), c.out) << c.in;
    }
}

TEST(LogText, ALineFromOutsideIsOneLineInTheLogAndOnTheTerminal) {
    Log log;
    ::testing::internal::CaptureStderr();
    // The text imitates a second log line. With its line break escaped it stays inside the info
    // line, both on the terminal and in memory.
    log.info("off\n[error] Ad switch: forged");
    const std::string terminal = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(terminal, "[info] off\\n[error] Ad switch: forged\n");
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].text, "off\\n[error] Ad switch: forged");
}

} // namespace
} // namespace ah::test

#include "platform/engine/Log.h"

#include <gtest/gtest.h>

namespace ah::test {
namespace {

TEST(LogText, ControlCharactersAreEscapedAndTextStaysAsItIs) {
    struct Case {
        std::string in;
        std::string out;
    };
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
    log.info("off\n[error] Ad switch: forged");
    const std::string terminal = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(terminal, "[info] off\\n[error] Ad switch: forged\n");
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].text, "off\\n[error] Ad switch: forged");
}

} // namespace
} // namespace ah::test

/*
 * Passes addresses to openUrlCommand and checks both of its results, the argument list and the
 * refusal text. An accepted address gives xdg-open followed by the address, with the refusal left
 * empty; a refused one gives an empty list and one of four reasons. The reasons are compared in
 * full, so the tables also settle which check speaks first.
 */
#include "platform/system/OpenUrlCommand.h"

#include <gtest/gtest.h>

namespace ah::test {
namespace {

TEST(OpenUrlCommand, PlainWebAddressesGoToTheOpenerAsOneArgument) {
    const std::string accepted[] = {
        "https://example.com",
        "http://example.com/path/page.html?q=1&r=2#part",
        "HTTPS://Example.COM/",
        "https://user@example.com:8080/x",
        "https://[::1]:8080/",
        // Harmless here: no shell ever reads the address.
        "https://example.com/?a=1&b=$(id);c='d'*e",
    };
    for (const std::string& url : accepted) {
        std::string refusal;
        EXPECT_EQ(openUrlCommand(url, refusal), (std::vector<std::string>{"xdg-open", url})) << url;
        EXPECT_EQ(refusal, "") << url;
    }
}

TEST(OpenUrlCommand, AnythingElseIsRefusedWithAReason) {
    // The refusal is a bare pointer into the strings declared below, so those must outlive the
    // table and stay unchanged.
    struct Case {
        std::string url;
        const char* refusal;
    };
    // This check comes before the one for characters: an address with a leading space gets this
    // reason, not the one about spaces.
    const std::string scheme = "only http and https addresses are opened";
    const std::string character =
        "the address holds a space, a control character or a character it must escape";
    const std::string host = "the address names no host";
    // The explicit length of 25 is 20 characters up to the last slash, the zero byte and the four
    // letters of "rest". Without it the string would end before the zero byte and the case would
    // test nothing.
    const Case cases[] = {
        {"", scheme.c_str()},
        {"ftp://example.com/file", scheme.c_str()},
        {"file:///etc/passwd", scheme.c_str()},
        {"javascript:alert(1)", scheme.c_str()},
        {"https:/example.com", scheme.c_str()},
        {"--help https://example.com", scheme.c_str()},
        {" https://example.com", scheme.c_str()},
        {"https://exa mple.com", character.c_str()},
        {"https://example.com/\n--new-window", character.c_str()},
        {"https://example.com/\t", character.c_str()},
        {std::string("https://example.com/\0rest", 25), character.c_str()},
        {"https://example.com/`id`", character.c_str()},
        {"https://example.com/a|b", character.c_str()},
        {"https://example.com/\"q\"", character.c_str()},
        {"https://example.com/<x>", character.c_str()},
        {"https://\xc3\xa9t\xc3\xa9.fr/", character.c_str()},
        {"https://example.com/" + std::string(3000, 'a'),
         "the address is longer than 2048 characters"},
        {"https://", host.c_str()},
        {"https:///path", host.c_str()},
        {"https://?q=1", host.c_str()},
        {"https://user@/", host.c_str()},
        {"https://:443/", host.c_str()},
    };
    for (const Case& c : cases) {
        std::string refusal;
        EXPECT_TRUE(openUrlCommand(c.url, refusal).empty()) << c.url;
        EXPECT_EQ(refusal, c.refusal) << c.url;
    }
}

} // namespace
} // namespace ah::test

/*
 * Runs checkWebAddress over a table of addresses and pins the wording of its refusals. The
 * parameterized test takes one row at a time and compares both results of the check, the error
 * text being empty or not and the plainHttp flag; the last test compares exact messages.
 */
#include "platform/web/WebAddress.h"

#include <gtest/gtest.h>

namespace ah::test {
namespace {

struct AddressCase {
    const char* url;
    bool allowed;
    bool plainHttp;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// AddressCase; a failing row is then named by its address.
void PrintTo(const AddressCase& c, std::ostream* os) {
    *os << '"' << c.url << '"';
}

class WebAddresses : public ::testing::TestWithParam<AddressCase> {};

TEST_P(WebAddresses, AreFetchedOnlyOverHttpsOrOnThisMachine) {
    const AddressCase c = GetParam();
    const WebAddressCheck check = checkWebAddress(c.url);
    EXPECT_EQ(check.error.empty(), c.allowed) << c.url << ": " << check.error;
    EXPECT_EQ(check.plainHttp, c.plainHttp) << c.url;
}

// Refused http rows expect plainHttp to be false, so the flag means "allowed, and unencrypted".
// The row 127.0.0.1.example.com begins like a loopback address but is a host name, which a mere
// prefix comparison would let through.
INSTANTIATE_TEST_SUITE_P(
    Table, WebAddresses,
    ::testing::Values(AddressCase{"https://switch.example.com/ads.txt", true, false},
                      AddressCase{"HTTPS://switch.example.com/", true, false},
                      AddressCase{"http://127.0.0.1:8080/switch", true, true},
                      AddressCase{"http://127.1.2.3/", true, true},
                      AddressCase{"http://localhost:1/", true, true},
                      AddressCase{"http://[::1]:1/", true, true},
                      AddressCase{"http://switch.example.com/ads.txt", false, false},
                      AddressCase{"http://127.0.0.1.example.com/", false, false},
                      AddressCase{"http://10.0.0.1/", false, false},
                      AddressCase{"ftp://127.0.0.1/switch", false, false},
                      AddressCase{"file:///etc/passwd", false, false},
                      AddressCase{"gopher://127.0.0.1/", false, false},
                      AddressCase{"not an address", false, false}, AddressCase{"", false, false}));

TEST(WebAddressTexts, SayWhyAnAddressIsRefused) {
    EXPECT_EQ(checkWebAddress("http://switch.example.com/").error,
              "Plain http is fetched only from this machine; use https");
    EXPECT_EQ(checkWebAddress("file:///etc/passwd").error, "Only https addresses are fetched");
    EXPECT_EQ(checkWebAddress("").error, "No address to fetch");
}

} // namespace
} // namespace ah::test

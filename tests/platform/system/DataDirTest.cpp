#include "platform/system/DataDir.h"

#include "tests/support/TempDir.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>

namespace ah::test {
namespace {

// Sets an environment variable for the length of a test and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            old_ = old;
        }
        value ? setenv(name, value->c_str(), 1) : unsetenv(name);
    }
    ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(DefaultDataDir, IsTheGamesFolderInTheUsersDataFolderAndIsMade) {
    TempDir home;
    struct Case {
        const char* name;
        std::optional<std::string> xdgDataHome;
        std::filesystem::path expected;
    };
    const Case cases[] = {
        {"set", (home / "data").string(), home / "data" / "afterhours"},
        {"unset", std::nullopt, home / ".local/share/afterhours"},
        // The desktop folder rules say an empty or relative value is ignored.
        {"empty", std::string(), home / ".local/share/afterhours"},
        {"relative", std::string("somewhere/relative"), home / ".local/share/afterhours"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedEnv homeVar("HOME", home.path().string());
        ScopedEnv xdg("XDG_DATA_HOME", c.xdgDataHome);
        std::string error;
        EXPECT_EQ(defaultDataDir(error), c.expected);
        EXPECT_EQ(error, "");
        EXPECT_TRUE(std::filesystem::is_directory(c.expected));
    }
}

TEST(CheckDataDir, RefusesOnlyWhatIsNotAFolder) {
    TempDir dir;
    std::ofstream(dir / "a-file") << "x";
    EXPECT_EQ(checkDataDir(dir.path()), "") << "an existing folder is fine";
    EXPECT_EQ(checkDataDir(dir / "new" / "nested"), "") << "the settings store makes it";
    EXPECT_EQ(checkDataDir(dir / "a-file"),
              "the data dir \"" + (dir / "a-file").string() + "\" is not a directory");
    // The settings store says why it cannot save there; the game plays on.
    EXPECT_EQ(checkDataDir(dir / "a-file" / "below"), "");
}

} // namespace
} // namespace ah::test

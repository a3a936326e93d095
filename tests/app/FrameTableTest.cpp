/*
 * Keeps the written frame table in step with the systems a started Runtime really has. One helper
 * starts a headless runtime and collects the dynamic type of each system in order; the other takes
 * the same kind of list from frameTable(). The parameterized test compares the two with and
 * without the bot, so adding, removing or moving a system requires the same change in the table.
 */
#include "app/FrameTable.h"

#include "app/CommandLine.h"
#include "app/Runtime.h"
#include "platform/engine/Engine.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

namespace app {
namespace {

// The systems a started runtime has, in order.
std::vector<std::type_index> systemsOf(bool autoplay) {
    // Declared before the runtime, so the directory is removed only after the runtime has been
    // destroyed.
    const ah::test::TempDir data;
    std::vector<std::string> args = {"afterhours",      "--headless",
                                     "--data-dir",      data.path().string(),
                                     "--ad-switch-url", "http://127.0.0.1:9/ads.txt"};
    if (autoplay) {
        args.insert(args.end(), {"--autoplay", "--scene", "1"});
    }
    ParseResult parsed = parseCommandLine(args);
    EXPECT_TRUE(parsed.options) << parsed.message;
    // A gtest ASSERT cannot be used in a function that returns a value, so a failed parse is
    // reported above and default options stand in for it here.
    Runtime runtime(parsed.options.value_or(Options{}));
    runtime.engine().log().setEcho(false);
    EXPECT_EQ(runtime.start(), "");
    std::vector<std::type_index> out;
    for (const auto& system : runtime.engine().systems()) {
        // Dereferencing inside typeid yields the concrete system's type instead of that of the
        // pointer.
        out.emplace_back(typeid(*system));
    }
    return out;
}

std::vector<std::type_index> tableRows(bool autoplay) {
    std::vector<std::type_index> out;
    for (const FrameRow& row : frameTable()) {
        // Rows marked for autoplay are expected only when the bot runs.
        if (autoplay || !row.autoplayOnly) {
            out.push_back(row.system);
        }
    }
    return out;
}

class FrameTable : public ::testing::TestWithParam<bool> {};

TEST_P(FrameTable, ListsEverySystemOfTheRuntimeInTheOrderItRuns) {
    const std::vector<std::type_index> added = systemsOf(GetParam());
    const std::vector<std::type_index> listed = tableRows(GetParam());
    // Equal sizes are required before the loop indexes both lists with one counter.
    ASSERT_EQ(added.size(), listed.size());
    for (std::size_t i = 0; i < added.size(); ++i) {
        EXPECT_EQ(added[i], listed[i]) << "system " << i << " is " << added[i].name()
                                       << ", the table's row says " << listed[i].name();
    }
}

INSTANTIATE_TEST_SUITE_P(Runs, FrameTable, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "WithTheBot" : "Playing"; });

} // namespace
} // namespace app

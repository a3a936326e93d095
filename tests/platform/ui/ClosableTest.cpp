/*
 * Taps a panel and then its close button, and checks that only the second tap hides the panel and
 * that a neighbour stays shown.
 */
#include "platform/ui/Closable.h"

#include "tests/platform/ui/UiHarness.h"

#include <gtest/gtest.h>

namespace ah::test {
namespace {

TEST(ClosablePanel, HidesItselfWhenItsCloseButtonIsClickedAndNothingElse) {
    UiHarness ui;
    // The target ".." is relative to the button's own object, so it leads to Panel, whose Closable
    // carries out Close.
    ui.load(canvasScene(widget("Panel", {0, 0, 400, 300},
                               R"({ "type": "Image" }, { "type": "Closable" })",
                               R"("children": [ )" +
                                   widget("Close", {20, 20, 100, 50},
                                          R"({ "type": "Image" },
                             { "type": "Button", "onClick": [ { "target": "..", "operation": "Close" } ] })") +
                                   " ]") +
                        ", " + widget("Other", {500, 0, 100, 100}, R"({ "type": "Image" })")));
    ui.tap({200, 200});
    EXPECT_TRUE(ui.object("Canvas/Panel").activeSelf()) << "a tap on the panel itself";
    // The middle of the close button, which covers 20 to 120 by 20 to 70; the tap before it landed
    // clear of that area.
    ui.tap({70, 45});
    EXPECT_FALSE(ui.object("Canvas/Panel").activeSelf());
    EXPECT_TRUE(ui.object("Canvas/Other").activeSelf());
}

} // namespace
} // namespace ah::test

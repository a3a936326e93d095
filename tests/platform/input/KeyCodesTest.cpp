/*
 * Key names are turned into integer codes and readable labels, and back into names, by the
 * functions in the keys namespace. Zero and the empty string both stand for no key.
 */
#include "platform/input/KeyCodes.h"

#include <gtest/gtest.h>

namespace ah {
namespace {

TEST(KeyCodes, NamesTurnIntoNumbersAndBackForKeysAndPadButtons) {
    for (const char* name : {"space", "left shift", "e", "f1", "keypad 5", "gamepad a",
                             "gamepad leftshoulder", "gamepad dpup"}) {
        const int code = keys::codeOf(name);
        EXPECT_NE(code, 0) << name;
        EXPECT_EQ(keys::nameOf(code), name);
    }
    // The prefix is part of the name: the letter has code 4 and the pad button code 1000.
    EXPECT_NE(keys::codeOf("gamepad a"), keys::codeOf("a"));
}

TEST(KeyCodes, NumbersStayTheSameFromRunToRun) {
    // Stored bindings rely on these: the keyboard's are the USB usage numbers.
    EXPECT_EQ(keys::codeOf("a"), 4);
    EXPECT_EQ(keys::codeOf("space"), 44);
    EXPECT_EQ(keys::codeOf("gamepad a"), 1000);
}

TEST(KeyCodes, WhatIsNoKeyIsNothing) {
    EXPECT_EQ(keys::codeOf(""), 0);
    EXPECT_EQ(keys::codeOf("no such key"), 0);
    EXPECT_EQ(keys::codeOf("gamepad nothing"), 0);
    // Tries zero, a negative number, 999 just below the first pad code, and two numbers too high
    // to be pad buttons. A stored code may be out of range, so the lookup must answer with an
    // empty name.
    for (int code : {0, -5, 999, 1050, 100000}) {
        EXPECT_EQ(keys::nameOf(code), "") << code;
    }
}

TEST(KeyCodes, LabelsAreWhatTheKeycapsSay) {
    EXPECT_EQ(keys::label("space"), "Space");
    EXPECT_EQ(keys::label("left shift"), "Left Shift");
    EXPECT_EQ(keys::label("e"), "E");
    EXPECT_EQ(keys::label("gamepad a"), "A");
    EXPECT_EQ(keys::label("gamepad leftshoulder"), "LB");
    EXPECT_EQ(keys::label(""), "");
}

} // namespace
} // namespace ah

// The command line of the screenshot tool.
#include <gtest/gtest.h>

#include "tools/qen_shot/shot_script.h"

namespace {

// A single character stands for itself, named keys are taken in the cases shown, and keys without
// a character give a zero byte and a code. A word that names no key gives an empty text.
TEST(ShotScriptTest, KeyWordsGiveKeyTexts) {
    const std::pair<const char*, std::string> cases[] = {
        {"a", "a"},
        {"R", "R"},
        {"+", "+"},
        {"Enter", "\r"},
        {"esc", "\x1b"},
        {"Up", std::string{'\0', 72}},
        {"Down", std::string{'\0', 80}},
        {"Left", std::string{'\0', 75}},
        {"Right", std::string{'\0', 77}},
        {"Home", std::string{'\0', 71}},
        {"Del", std::string{'\0', 83}},
        {"F1", std::string{'\0', 59}},
        {"F10", std::string{'\0', 68}},
        {"Backspace", "\b"},
        {"Tab", "\t"},
        {"Ctrl+F", "\x06"},
        {"ctrl+z", "\x1a"},
        {"Ctrl+Shift+Z", std::string{'\0', '\xfd'}},
        {"PgDn", std::string{'\0', 81}},
        {"F11", ""},
        {"Nothing", ""},
    };
    for (const auto& [word, key] : cases) EXPECT_EQ(KeyTextOfWord(word), key) << word;
}

// One command line holds the options, the output path and then the steps, so it also checks that
// each step takes just its own arguments and leaves the next word alone.
TEST(ShotScriptTest, ArgumentsBecomeOptionsAndSteps) {
    ShotRequest request;
    const std::string error = ParseShotArguments(
        {"--scale", "3",    "--file", "my.dat", "--env", "HLV=a=b.dat", "out.png", "key", "Esc", "type",
         "ab\\rc",  "type", "Enter",  "click",  "13",    "101",         "driver",  "27",  "102", "right",
         "hold",    "20",   "30",     "4",      "caps",  "on",          "wheel",   "down"},
        request);
    ASSERT_EQ(error, "");
    EXPECT_EQ(request.Scale, 3);
    EXPECT_EQ(request.OutputPath, "out.png");
    EXPECT_EQ(request.Setup.CommandTail, "my.dat");
    // The first equals sign splits name from value; the second belongs to the value.
    EXPECT_EQ(request.Setup.Environment.at("HLV"), "a=b.dat");
    const auto& script = request.Setup.Script;
    // Six key steps, then one each for click, driver, right, hold, caps and wheel. The keys are
    // Esc, the four from ab\rc, where backslash and r become a carriage return, and Enter, typed
    // as one key.
    ASSERT_EQ(script.size(), 12u);
    std::string keys;
    for (std::size_t i = 0; i < 6; ++i) {
        ASSERT_EQ(script[i].What, ScriptStep::Kind::Keys);
        ASSERT_EQ(script[i].Keys.size(), 1u);
        keys += script[i].Keys[0];
    }
    // The literal is split because a and b are hex digits and would otherwise be read as part of
    // the \x1b escape.
    EXPECT_EQ(keys,
              "\x1b"
              "ab\rc\r");
    EXPECT_EQ(script[6].What, ScriptStep::Kind::Mouse);
    // A click at 13 is stored as 26 and the hold at 20 as 40, while driver keeps its 27; vertical
    // positions stay as given.
    EXPECT_EQ(script[6].Horizontal, 26);
    EXPECT_EQ(script[6].Vertical, 101);
    EXPECT_EQ(script[6].Buttons, 1);
    EXPECT_EQ(script[7].Horizontal, 27);
    EXPECT_EQ(script[8].Buttons, 2);
    EXPECT_EQ(script[9].Reads, 4);
    EXPECT_EQ(script[9].Horizontal, 40);
    EXPECT_EQ(script[9].Vertical, 30);
    EXPECT_EQ(script[10].What, ScriptStep::Kind::Caps);
    EXPECT_TRUE(script[10].CapsOn);
    ASSERT_EQ(script[11].Keys.size(), 1u);
    // The wheel arrives as a key text, not as a mouse step.
    EXPECT_EQ(script[11].Keys[0], (std::string{'\0', '\xfa'})) << "a notch of the wheel";
}

// Since --quiet takes no value, the word after it is already the output path.
TEST(ShotScriptTest, TheQuietStartAndTheCloseButton) {
    ShotRequest request;
    ASSERT_EQ(ParseShotArguments({"--quiet", "out.png", "close"}, request), "");
    EXPECT_TRUE(request.Setup.Options.Quiet);
    ASSERT_EQ(request.Setup.Script.size(), 1u);
    EXPECT_EQ(request.Setup.Script[0].What, ScriptStep::Kind::Close);
}

TEST(ShotScriptTest, BadArgumentsAreNamed) {
    // Covers a missing output path, options and steps short of a value, values out of range or not
    // a number, and unknown words.
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"--scale", "0", "out.png"},
        {"--scale"},
        {"--env", "HLV", "out.png"},
        {"--colour", "red", "out.png"},
        {"out.png", "key"},
        {"out.png", "key", "Nothing"},
        {"out.png", "click", "10"},
        {"out.png", "click", "10", "x"},
        {"out.png", "hold", "1", "2", "0"},
        {"out.png", "caps", "maybe"},
        {"out.png", "wheel", "left"},
        {"out.png", "wheel"},
        {"out.png", "jump"},
    };
    for (const auto& arguments : cases) {
        // A new request for each case, so nothing parsed earlier can affect the next one.
        ShotRequest request;
        EXPECT_NE(ParseShotArguments(arguments, request), "") << testing::PrintToString(arguments);
    }
}

}  // namespace

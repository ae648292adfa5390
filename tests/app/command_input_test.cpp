#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

#include "platform/screen_services.h"
#include "tests/app/session.h"
#include "tests/support/keys.h"

namespace {

// What one command shows when it starts on Gold (0.8, 0.5, 0.2), the first
// of Gold, Goldenrod and Sky.
struct CommandCase {
    std::string Name;
    std::string Key;
    int ClickX, ClickY;  // a click that gives the same command; x < 0: none
    std::string Message;
    float Red, Green, Blue;
    int Index;
};

// Cases print by name in test listings.
void PrintTo(const CommandCase& c, std::ostream* out) { *out << c.Name; }

const CommandCase CommandCases[] = {
    {"Down", DownArrow, 292, 155, "Goldenrod", 0.85f, 0.65f, 0.13f, 2},
    {"Right", RightArrow, -1, 0, "Goldenrod", 0.85f, 0.65f, 0.13f, 2},
    {"Up", UpArrow, 259, 155, "Sky", 0.3f, 0.6f, 1.0f, 3},
    {"Left", LeftArrow, -1, 0, "Sky", 0.3f, 0.6f, 1.0f, 3},
    {"WheelTowards", WheelDown, -1, 0, "Goldenrod", 0.85f, 0.65f, 0.13f, 2},
    {"WheelAway", WheelUp, -1, 0, "Sky", 0.3f, 0.6f, 1.0f, 3},
    {"Home", Home, -1, 0, "Gold", 0.8f, 0.5f, 0.2f, 1},
    {"End", End, -1, 0, "Sky", 0.3f, 0.6f, 1.0f, 3},
    {"PgUp", PageUp, -1, 0, "Gold", 0.8f, 0.5f, 0.2f, 1},
    {"PgDn", PageDown, -1, 0, "Sky", 0.3f, 0.6f, 1.0f, 3},
    {"RaiseRed", "R", 26, 107, "Increasing Red", 0.81f, 0.5f, 0.2f, 1},
    {"LowerRed", "r", 59, 107, "Decreasing Red", 0.79f, 0.5f, 0.2f, 1},
    {"RaiseGreen", "G", 26, 123, "Increasing Green", 0.8f, 0.51f, 0.2f, 1},
    {"LowerGreen", "g", 59, 123, "Decreasing Green", 0.8f, 0.49f, 0.2f, 1},
    {"RaiseBlue", "B", 26, 139, "Increasing Blue", 0.8f, 0.5f, 0.21f, 1},
    {"LowerBlue", "b", 59, 139, "Decreasing Blue", 0.8f, 0.5f, 0.19f, 1},
    {"LightenUpper", "L", 26, 155, "Lightening Hue", 0.81f, 0.51f, 0.21f, 1},
    {"LightenLower", "l", -1, 0, "Lightening Hue", 0.81f, 0.51f, 0.21f, 1},
    {"DarkenUpper", "D", 59, 155, "Darkening Hue", 0.79f, 0.49f, 0.19f, 1},
    {"DarkenLower", "d", -1, 0, "Darkening Hue", 0.79f, 0.49f, 0.19f, 1},
    {"PreviewV", "V", 276, 107, "Gold", 0.8f, 0.5f, 0.2f, 1},
    {"PreviewLowerV", "v", 160, 131, "Gold", 0.8f, 0.5f, 0.2f, 1},  // the picture itself
    {"PreviewP", "P", -1, 0, "Gold", 0.8f, 0.5f, 0.2f, 1},
    {"PreviewLowerP", "p", -1, 0, "Gold", 0.8f, 0.5f, 0.2f, 1},
    {"ClearUpper", "C", 276, 139, "[W]hite, [G]ray, or [B]lack?", 0.8f, 0.5f, 0.2f, 1},
    {"ClearLower", "c", -1, 0, "[W]hite, [G]ray, or [B]lack?", 0.8f, 0.5f, 0.2f, 1},
    {"FilesF", "F", 99, 187, "[I]nput or [O]utput or [B]oth?", 0.8f, 0.5f, 0.2f, 1},
    {"FilesLowerF", "f", -1, 0, "[I]nput or [O]utput or [B]oth?", 0.8f, 0.5f, 0.2f, 1},
    {"FilesI", "I", -1, 0, "[I]nput or [O]utput or [B]oth?", 0.8f, 0.5f, 0.2f, 1},
    {"FilesLowerI", "i", -1, 0, "[I]nput or [O]utput or [B]oth?", 0.8f, 0.5f, 0.2f, 1},
    {"InvalidEnter", Enter, -1, 0, "Invalid keypress", 0.8f, 0.5f, 0.2f, 1},
    {"InvalidSpace", " ", -1, 0, "Invalid keypress", 0.8f, 0.5f, 0.2f, 1},
    {"InvalidF1", F1, -1, 0, "Invalid keypress", 0.8f, 0.5f, 0.2f, 1},
    {"InvalidLetter", "x", 160, 40, "Invalid keypress", 0.8f, 0.5f, 0.2f, 1},   // click on the swatch
    {"InvalidCapital", "Q", 10, 187, "Invalid keypress", 0.8f, 0.5f, 0.2f, 1},  // the Caps indicator
};

class Commands : public ::testing::TestWithParam<CommandCase> {};
class Clicks : public ::testing::TestWithParam<CommandCase> {};

std::vector<CommandCase> CasesWithAButton() {
    std::vector<CommandCase> cases;
    for (const CommandCase& c : CommandCases) {
        if (c.ClickX >= 0) cases.push_back(c);
    }
    return cases;
}

void ExpectCommandShown(const EditorRun& run, const CommandCase& c) {
    ASSERT_TRUE(run.Outcome.ScriptRanOut);
    EXPECT_EQ(run.State->MessageText, c.Message);
    EXPECT_EQ(MessageShown(c.Message), c.Message);
    EXPECT_FLOAT_EQ(run.State->Color.Red, c.Red);
    EXPECT_FLOAT_EQ(run.State->Color.Green, c.Green);
    EXPECT_FLOAT_EQ(run.State->Color.Blue, c.Blue);
    EXPECT_EQ(run.State->CurrentIndex, c.Index);
    EXPECT_EQ(TimesPlayed(Sound::Buzz), c.Message == "Invalid keypress" ? 1 : 0) << ToneText();
}

TEST_P(Commands, ByKey) {
    const Session session(ThreeColors());
    ExpectCommandShown(session.Run({KeyStep(GetParam().Key)}), GetParam());
}

TEST_P(Clicks, OnTheButton) {
    const CommandCase& c = GetParam();
    const Session session(ThreeColors());
    ExpectCommandShown(session.Run({ClickStep(c.ClickX, c.ClickY)}), c);
}

INSTANTIATE_TEST_SUITE_P(Table, Commands, ::testing::ValuesIn(CommandCases),
                         [](const auto& testCase) { return testCase.param.Name; });
INSTANTIATE_TEST_SUITE_P(Table, Clicks, ::testing::ValuesIn(CasesWithAButton()),
                         [](const auto& testCase) { return testCase.param.Name; });

TEST(Commands, SaveKeysAndButtonOpenTheNamePrompt) {
    for (const ScriptStep& step :
         {KeyStep("S"), KeyStep("s"), KeyStep("W"), KeyStep("w"), ClickStep(276, 123)}) {
        SCOPED_TRACE(StepName(step));
        const Session session(ThreeColors());
        const EditorRun run = session.Run({step});
        EXPECT_EQ(ScreenText(12, 6, 11), "Color name:");
        EXPECT_EQ(run.State->MessageText, "");
    }
}

TEST(Commands, SpeedByKeyAndButton) {
    for (const ScriptStep& step : {KeyStep("+"), KeyStep("="), ClickStep(296, 187)}) {
        SCOPED_TRACE(StepName(step));
        const Session session(ThreeColors());
        const EditorRun run = session.Run({step});
        EXPECT_FLOAT_EQ(run.State->StepSize, 0.1f);
        EXPECT_EQ(ScreenText(24, 36, 4), "Fast");
        EXPECT_EQ(run.State->MessageText, "Gold");
    }
}

TEST(Commands, EscKeyQuitButtonAndRightButtonEndInTheExitBox) {
    for (const ScriptStep& step : {KeyStep(Esc), ClickStep(191, 187), HoldStep(2, 400, 40, 1)}) {
        SCOPED_TRACE(StepName(step));
        const Session session(ThreeColors());
        const EditorRun run = session.Run({step});
        ASSERT_TRUE(run.Outcome.Ended);
        EXPECT_EQ(run.Outcome.ExitStatus, 0);
        EXPECT_NE(TextScreenLine(9).find("Thank you for using"), std::string::npos);
    }
}

// A point is inside a click area only strictly within its frame lines; RedUp
// is (13, 101) to (40, 113) and the driver counts half pixels.
TEST(Commands, HotSpotBoundsAreStrict) {
    struct Probe {
        int Horizontal, Vertical;
        bool Hit;
    };
    const Probe probes[] = {
        {26, 107, false}, {27, 107, true}, {80, 107, false}, {79, 107, true},
        {52, 101, false}, {52, 102, true}, {52, 113, false}, {52, 112, true},
    };
    for (const Probe& probe : probes) {
        const Session session(ThreeColors());
        const EditorRun run = session.Run({DriverClickStep(probe.Horizontal, probe.Vertical)});
        EXPECT_EQ(run.State->MessageText, probe.Hit ? "Increasing Red" : "Invalid keypress")
            << probe.Horizontal << "," << probe.Vertical;
    }
}

TEST(Commands, BothButtonsCountAsNothingAndKeysStillWork) {
    const Session session(ThreeColors());
    // On RedUp, and on an empty spot where the right button alone would quit.
    const EditorRun run =
        session.Run({DriverClickStep(52, 107, 3), DriverClickStep(400, 40, 3), KeyStep("G")});
    ASSERT_TRUE(run.Outcome.ScriptRanOut);
    EXPECT_FLOAT_EQ(run.State->Color.Red, 0.8f);
    EXPECT_FLOAT_EQ(run.State->Color.Green, 0.51f);
    EXPECT_EQ(run.State->MessageText, "Increasing Green");
}

TEST(Commands, WithoutAMouseTheRightButtonDoesNothing) {
    Session session(ThreeColors());
    session.Setup.HasMouse = false;
    const EditorRun run = session.Run({HoldStep(2, 400, 40, 1), DriverClickStep(52, 107), KeyStep("R")});
    ASSERT_TRUE(run.Outcome.ScriptRanOut);
    EXPECT_FLOAT_EQ(run.State->Color.Red, 0.81f);
}

TEST(Commands, HoldingRedUpRepeatsOncePerTurnUntilTheLimit) {
    Session session(Declaration("Almost", "0.995", "0", "0"));
    // The first turn raises red to 1; the next four are refused with a chirp
    // each.
    const EditorRun run = session.Run({HoldStep(1, 52, 107, 5)});
    ASSERT_TRUE(run.Outcome.ScriptRanOut);
    EXPECT_EQ(run.State->Color.Red, 1.0f);
    EXPECT_EQ(run.State->MessageText, "Max Red!");
    EXPECT_EQ(TimesPlayed(Sound::Chirp), 4) << ToneText();
}

TEST(Commands, AHeldQuestionAnswerRunsAsTheNextCommand) {
    const Session session(ThreeColors());
    // The click on "[W]hite" is still down when the next turn starts; the
    // question line holds no command button, so the W left in CommandKey
    // opens Save. The Caps step only keeps the script going.
    const EditorRun run = session.Run({KeyStep("C"), HoldStep(1, 130, 90, 2), CapsStep(false)});
    ASSERT_TRUE(run.Outcome.ScriptRanOut);
    EXPECT_EQ(run.State->Color.Red, 1.0f);
    EXPECT_EQ(ScreenText(12, 6, 11), "Color name:");
}

TEST(Commands, KeysTypedWhileACommandRunsAreDiscarded) {
    const Session session(ThreeColors());
    // The second and third keys arrive with the first, before the turn ends.
    const EditorRun run = session.Run({KeysStep({"R", "R", "R"}), KeyStep("G")});
    EXPECT_FLOAT_EQ(run.State->Color.Red, 0.81f);
    EXPECT_FLOAT_EQ(run.State->Color.Green, 0.51f);
}

// A click made while the editor reads only the keyboard is not a command
// for later: once that wait ends it is forgotten.
struct KeyboardWaitClickCase {
    std::string Name;
    Script Steps;
    float Red;       // the working colour's red at the end (Gold: 0.8)
    bool SavedGold;  // the clash question was answered y
};

TEST(Commands, AClickDuringAKeyboardOnlyWaitIsNotActedOnLater) {
    const KeyboardWaitClickCase cases[] = {
        {"RaiseRedDuringTheComment",
         Steps(KeyStep("S"), TypeSteps("Amber\r"), ClickStep(26, 107), TypeSteps("warm\r")), 0.8f, false},
        {"RightClickAtTheClashQuestion",
         Steps(KeyStep("S"), TypeSteps("Gold\r"), DriverClickStep(320, 100, 2), KeyStep("n")), 0.8f, false},
        {"RaiseRedAtTheClashQuestion",
         Steps(KeyStep("S"), TypeSteps("Gold\r"), ClickStep(26, 107), KeyStep("y"), TypeSteps("x\r")), 0.8f,
         true},
        // The same click in the command wait is a command.
        {"RaiseRedInTheCommandWait", Steps(ClickStep(26, 107)), 0.81f, false},
    };
    for (const KeyboardWaitClickCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const Session session(ThreeColors());
        // A last key keeps the script going past the turn the click would have been.
        const EditorRun run = session.Run(Steps(c.Steps, KeyStep("+")));
        ASSERT_TRUE(run.Outcome.ScriptRanOut) << "ended with status " << run.Outcome.ExitStatus;
        EXPECT_FLOAT_EQ(run.State->Color.Red, c.Red);
        EXPECT_EQ(session.FileBytes().find("#declare Gold = color red 0.80") != std::string::npos,
                  c.SavedGold);
        EXPECT_EQ(run.State->StepSize, 0.1f) << "the last key was a command";
    }
}

// The wheel steps in the command wait only: in every other wait a notch is
// no key at all, neither an answer nor a cancel.
TEST(Commands, TheWheelOutsideTheCommandWaitIsPassedOver) {
    struct Case {
        const char* Name;
        Script Steps;  // the wheel turned in the middle
        std::string Message;
        float Red;
    };
    const Case cases[] = {
        {"the Clear question", Steps(KeyStep("C"), KeyStep(WheelDown), KeyStep("W")), "White", 1.0f},
        {"the Files question", Steps(KeyStep("F"), KeyStep(WheelUp), KeyStep(WheelDown), KeyStep("x")),
         "Gold", 0.8f},
        {"the clash question",
         Steps(KeyStep("S"), TypeSteps("Gold\r"), KeyStep(WheelDown), KeyStep("y"), TypeSteps("x\r")), "Gold",
         0.8f},
        {"the name entry",
         Steps(KeyStep("S"), TypeSteps("Te"), KeyStep(WheelDown), TypeSteps("al\r"), TypeSteps("x\r")),
         "Teal", 0.8f},
        {"the find entry", Steps(KeyStep(CtrlF), KeyStep(WheelDown), KeyStep(Esc)), "Gold", 0.8f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const Session session(ThreeColors());
        const EditorRun run = session.Run(Steps(c.Steps, KeyStep("+")));
        ASSERT_TRUE(run.Outcome.ScriptRanOut);
        EXPECT_EQ(run.State->MessageText, c.Message);
        EXPECT_FLOAT_EQ(run.State->Color.Red, c.Red);
        EXPECT_EQ(run.State->StepSize, 0.1f) << "the last key was a command";
        EXPECT_EQ(TimesPlayed(Sound::Buzz), c.Name == std::string("the clash question") ? 1 : 0);
    }
}

TEST(Commands, TheWheelAtTheSorryWaitIsPassedOver) {
    Session session("// no colours here\r\n");
    session.Run({KeyStep(WheelDown), KeyStep(WheelUp)});
    EXPECT_EQ(ScreenText(12, 6, 31), "Sorry: No colors found in file.");
    session.Run({KeyStep(WheelDown), KeyStep("x")});
    EXPECT_EQ(ScreenText(12, 6, 11), "Input file:");
}

}  // namespace

namespace {

TEST(Commands, TheHelpNamesEveryKeyGroupWithinATerminalsWidth) {
    const std::string help = KeysHelp();
    EXPECT_EQ(help.rfind("Keys: ", 0), 0u);
    // A phrase may be cut by a line end.
    std::string words = help;
    std::replace(words.begin(), words.end(), '\n', ' ');
    for (const char* part : {"Esc", "A switches the look", "Home", "End", "PgUp", "PgDn", "Ctrl+F", " / ", "F3",
                             "Ctrl+G", "Ctrl+Z", "Ctrl+Y", "M turns the sounds", "dropped on the window"}) {
        EXPECT_NE(words.find(part), std::string::npos) << part;
    }
    std::size_t start = 0;
    while (start < help.size()) {
        const std::size_t end = help.find('\n', start);
        ASSERT_NE(end, std::string::npos) << "every line ends";
        EXPECT_LE(end - start, 79u) << "a help line wider than a terminal: " << help.substr(start, end - start);
        start = end + 1;
    }
}

}  // namespace

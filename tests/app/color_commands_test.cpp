/*
 * Runs the colour-changing keys through the whole editor and checks that components stop at 0 and
 * 1, that a further press is refused with a message and a sound, and that Clear and the step
 * switch work. A test builds a Session from declarations, plays a script of key and mouse steps
 * with Run, then compares the returned state, the screen and the tone log. Run starts again from
 * the session's file, so a longer script has to repeat the earlier keys. Screen and tone log show
 * the latest run and must be read before the next one.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "app/color_commands.h"
#include "tests/app/session.h"
#include "tests/support/keys.h"

namespace {

// Each press is a step of its own, because keys that arrive together in one step are discarded
// after the first.
Script Presses(const std::string& key, int times) {
    Script script;
    for (int i = 0; i < times; ++i) script.push_back(KeyStep(key));
    return script;
}

// Steps of 0.01 in single precision do not add up to the limits exactly;
// only the clamp reaches them.
TEST(ColorCommands, FineStepsReachTheLimitsOnlyThroughTheClamp) {
    struct Case {
        std::string Start, Key;
        int Presses;
        float Expected;  // exact; negative: strictly inside (0, 1) and shown as the label
        std::string Shown;
        std::string Message;
        int Chirps;
    };
    // Three rows bracket each limit. From 0.5, 50 steps down leave a trace of red that is still
    // shown as 0.00; press 51 would pass zero and is clamped to it; press 52 finds exactly 0 and
    // is refused with a chirp. From 0 upwards the same happens at presses 100, 101 and 102.
    const Case cases[] = {
        {"0.5", "r", 50, -1, "Red: 0.00", "Decreasing Red", 0},
        {"0.5", "r", 51, 0.0f, "Red: 0.00", "Decreasing Red", 0},
        {"0.5", "r", 52, 0.0f, "Red: 0.00", "Red is zero!", 1},
        {"0", "R", 100, -1, "Red: 1.00", "Increasing Red", 0},
        {"0", "R", 101, 1.0f, "Red: 1.00", "Increasing Red", 0},
        {"0", "R", 102, 1.0f, "Red: 1.00", "Max Red!", 1},
    };
    for (const Case& c : cases) {
        const Session session(Declaration("Start", c.Start, "0", "0"));
        const EditorRun run = session.Run(Presses(c.Key, c.Presses));
        const float red = run.State->Color.Red;
        if (c.Expected < 0) {
            EXPECT_GT(red, 0.0f) << c.Key << c.Presses;
            EXPECT_LT(red, 1.0f) << c.Key << c.Presses;
        } else {
            // Compared exactly, since a value merely close to the limit would accept one more
            // press.
            EXPECT_EQ(red, c.Expected) << c.Key << c.Presses;
        }
        EXPECT_EQ(ScreenText(2, 3, 9, 4), c.Shown) << c.Key << c.Presses;
        EXPECT_EQ(run.State->MessageText, c.Message) << c.Key << c.Presses;
        EXPECT_EQ(TimesPlayed(Sound::Chirp), c.Chirps) << c.Key << c.Presses;
    }
}

TEST(ColorCommands, EveryComponentRefusesAtItsLimitWithAChirp) {
    struct Case {
        std::string Red, Green, Blue, Key, Message;
    };
    // The other two components sit at the opposite limit, so a key that tested the wrong one would
    // change the colour instead of being refused.
    const Case cases[] = {
        {"1", "0", "0", "R", "Max Red!"},       {"0", "1", "0", "G", "Max Green!"},
        {"0", "0", "1", "B", "Max Blue!"},      {"0", "1", "1", "r", "Red is zero!"},
        {"1", "0", "1", "g", "Green is zero!"}, {"1", "1", "0", "b", "Blue is zero!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Key + " on " + c.Red + " " + c.Green + " " + c.Blue);
        const Session session(Declaration("Edge", c.Red, c.Green, c.Blue));
        const EditorRun run = session.Run({KeyStep(c.Key)});
        EXPECT_EQ(run.State->MessageText, c.Message);
        EXPECT_EQ(TimesPlayed(Sound::Chirp), 1) << c.Key;
        // Bounds the whole log, so a further sound beside the one chirp would fail here.
        EXPECT_EQ(ToneLog().size(), 2u) << ToneText();
    }
}

TEST(ColorCommands, CoarseStepClampsAtOneThenRefuses) {
    const Session session(Declaration("Near", "0.95", "0", "0"));
    // The + makes the step 0.1, so 0.95 would become 1.05 and is clamped to 1. The press still
    // changed something, hence the ordinary message.
    const EditorRun once = session.Run({KeyStep("+"), KeyStep("R")});
    EXPECT_EQ(once.State->Color.Red, 1.0f);
    EXPECT_EQ(once.State->MessageText, "Increasing Red");
    // Starts from 0.95 again: the first R clamps and the second one is refused, which gives the
    // single chirp.
    const EditorRun twice = session.Run({KeyStep("+"), KeyStep("R"), KeyStep("R")});
    EXPECT_EQ(twice.State->Color.Red, 1.0f);
    EXPECT_EQ(twice.State->MessageText, "Max Red!");
    EXPECT_EQ(TimesPlayed(Sound::Chirp), 1);
}

// The refusal must go by the value and not by the label: 0.999 reads 1.00 but is below the limit,
// so R takes it to 1.009, clamped to 1, without a refusal.
TEST(ColorCommands, AComponentShownAsOneButBelowItStillRises) {
    const Session session(Declaration("Nearly", "0.999", "0", "0"));
    const EditorRun start = session.Run({});
    EXPECT_EQ(ScreenText(2, 3, 9, 4), "Red: 1.00");
    const EditorRun run = session.Run({KeyStep("R")});
    EXPECT_EQ(run.State->Color.Red, 1.0f);
    EXPECT_EQ(run.State->MessageText, "Increasing Red");
}

TEST(ColorCommands, LightenAndDarken) {
    struct Case {
        std::string Red, Green, Blue, Key;
        float ExpectRed, ExpectGreen, ExpectBlue;
        std::string Message;
        int Buzzes;
    };
    // The step applies to each component and is clamped there: 1, 0.5, 0.2 lightens to 1, 0.51,
    // 0.21. A refusal needs all three at the limit, so 1, 1, 0.999 still lightens. It sounds a
    // buzz, not the chirp of the single components.
    const Case cases[] = {
        {"1", "0.5", "0.2", "L", 1.0f, 0.51f, 0.21f, "Lightening Hue", 0},
        {"1", "1", "0.999", "l", 1.0f, 1.0f, 1.0f, "Lightening Hue", 0},
        {"1", "1", "1", "L", 1.0f, 1.0f, 1.0f, "Can't brighten WHITE!", 1},
        {"0", "0", "0", "D", 0.0f, 0.0f, 0.0f, "Can't darken BLACK!", 1},
        {"0.005", "0", "0", "d", 0.0f, 0.0f, 0.0f, "Darkening Hue", 0},
        {"0.5", "0", "1", "D", 0.49f, 0.0f, 0.99f, "Darkening Hue", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Key + " on " + c.Red + " " + c.Green + " " + c.Blue);
        const Session session(Declaration("Hue", c.Red, c.Green, c.Blue));
        const EditorRun run = session.Run({KeyStep(c.Key)});
        // Compared within float rounding, because 0.5 plus a step of 0.01 need not be the same
        // float as 0.51.
        EXPECT_FLOAT_EQ(run.State->Color.Red, c.ExpectRed) << c.Red << c.Green << c.Blue << c.Key;
        EXPECT_FLOAT_EQ(run.State->Color.Green, c.ExpectGreen) << c.Red << c.Green << c.Blue << c.Key;
        EXPECT_FLOAT_EQ(run.State->Color.Blue, c.ExpectBlue) << c.Red << c.Green << c.Blue << c.Key;
        EXPECT_EQ(run.State->MessageText, c.Message);
        EXPECT_EQ(TimesPlayed(Sound::Buzz), c.Buzzes);
    }
}

TEST(ColorCommands, LightenShowsTheNewNumbersOnlyAtTheNextTurn) {
    const Session session(Declaration("Hue", "0.5", "0.5", "0.5"));
    // The script runs out in the next turn's wait, after its redraw.
    const EditorRun run = session.Run({KeyStep("L")});
    EXPECT_EQ(ScreenText(2, 3, 9, 4), "Red: 0.51");
}

struct ClearCase {
    std::string Name;
    // Steps played while the question is open.
    Script Answer;
    float Value;  // negative: the colour stays
    std::string Message;
};

// Cases print by name in test listings.
void PrintTo(const ClearCase& c, std::ostream* out) { *out << c.Name; }

// Gray is 0.5 in each component. Driver clicks count half pixels across, so 257 is near pixel 128.
// The right button is held at the same 420 where a left click answers Black, which shows that it
// cancels whatever lies beneath it.
const ClearCase ClearCases[] = {
    {"White", {KeyStep("W")}, 1.0f, "White"},
    {"LowerGray", {KeyStep("g")}, 0.5f, "Middle Gray"},
    {"Black", {KeyStep("b")}, 0.0f, "Black"},
    {"ClickGray", {DriverClickStep(257, 90)}, 0.5f, "Middle Gray"},
    {"ClickBlack", {DriverClickStep(420, 85)}, 0.0f, "Black"},
    {"Esc", {KeyStep(Esc)}, -1, "Gold"},
    {"RightButton", {HoldStep(2, 420, 90, 1)}, -1, "Gold"},
    {"OtherKey", {KeyStep("x")}, -1, "Gold"},
    // A click beside the choices hands the answer to the keyboard.
    {"ClickBesideThenKey", {DriverClickStep(200, 90), KeyStep("w")}, 1.0f, "White"},
    {"ClickOffTheLineThenKey", {DriverClickStep(130, 97), KeyStep("B")}, 0.0f, "Black"},
};

class Clear : public ::testing::TestWithParam<ClearCase> {};

TEST_P(Clear, AnswerSetsTheColourOrCancels) {
    const ClearCase& c = GetParam();
    const Session session(ThreeColors());
    // The + at the end shows that the command wait is back after the answer; it leaves the message
    // as the question left it.
    const EditorRun run = session.Run(Steps(KeyStep("C"), c.Answer, KeyStep("+")));
    // Esc or the right button in the command wait would end the program, so this also proves that
    // they closed the question and went no further.
    ASSERT_TRUE(run.Outcome.ScriptRanOut) << "the program must go on";
    // Zero is a real value here, Black; a cancel is marked by a negative one and must leave Gold
    // as the file gave it.
    if (c.Value >= 0) {
        EXPECT_EQ(run.State->Color.Red, c.Value);
        EXPECT_EQ(run.State->Color.Green, c.Value);
        EXPECT_EQ(run.State->Color.Blue, c.Value);
    } else {
        EXPECT_FLOAT_EQ(run.State->Color.Red, 0.8f);
        EXPECT_FLOAT_EQ(run.State->Color.Green, 0.5f);
        EXPECT_FLOAT_EQ(run.State->Color.Blue, 0.2f);
    }
    EXPECT_EQ(run.State->MessageText, c.Message);
    // The key after the question still ran.
    EXPECT_FLOAT_EQ(run.State->StepSize, 0.1f);
}

// The names become part of the test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Answers, Clear, ::testing::ValuesIn(ClearCases),
                         [](const auto& testCase) { return testCase.param.Name; });

TEST(ColorCommands, TheClearButtonIsPressedDuringItsQuestionOnly) {
    const Session session(ThreeColors());
    // The Clear button's left frame line: dark while pressed, light raised.
    session.Run({KeyStep("C")});
    // The script ran out with the question still open, so the screen holds the pressed button. The
    // index is row 139, column 246, at 320 pixels a row.
    EXPECT_EQ(Video().Pixels[139 * 320 + 246], 8);
    EXPECT_EQ(ScreenText(12, 7, 28), "[W]hite, [G]ray, or [B]lack?");
    // The same question again, now answered, so the next turn has raised the button.
    session.Run({KeyStep("C"), KeyStep("W")});
    EXPECT_EQ(Video().Pixels[139 * 320 + 246], 15);
    EXPECT_EQ(ScreenText(12, 18, 5), "White");
}

TEST(ColorCommands, StepSwitchTogglesBetweenSlowAndFast) {
    const Session session(ThreeColors());
    const EditorRun once = session.Run({KeyStep("+")});
    EXPECT_EQ(ScreenText(24, 36, 4), "Fast");
    // The switch is drawn raised for Fast and sunken for Slow.
    EXPECT_EQ(Video().Pixels[187 * 320 + 278], 15) << "raised";
    const EditorRun twice = session.Run({KeyStep("+"), KeyStep("=")});
    // Exact, so toggling back has to restore 0.01f itself with no rounding left over.
    EXPECT_EQ(twice.State->StepSize, 0.01f);
    EXPECT_EQ(ScreenText(24, 36, 4), "Slow");
    EXPECT_EQ(Video().Pixels[187 * 320 + 278], 8) << "sunken";
    EXPECT_TRUE(ToneLog().empty());
}

}  // namespace

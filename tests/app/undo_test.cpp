// Undo and redo of the working colour, as a user goes back and forth.
#include <gtest/gtest.h>

#include "colors/color_history.h"
#include "tests/app/session.h"
#include "tests/support/keys.h"

namespace {

// The float comparison allows a few units in the last place, which colours reached by repeated
// small steps need.
void ExpectColor(const EditorRun& run, float red, float green, float blue) {
    EXPECT_FLOAT_EQ(run.State->Color.Red, red);
    EXPECT_FLOAT_EQ(run.State->Color.Green, green);
    EXPECT_FLOAT_EQ(run.State->Color.Blue, blue);
}

Script Undos(int times) { return Script(static_cast<std::size_t>(times), KeyStep(CtrlZ)); }

// Gold is (0.8, 0.5, 0.2), Goldenrod (0.85, 0.65, 0.13).
TEST(Undo, BringsBackWhatAStepAwayAndBackThrewAway) {
    const Session session(ThreeColors());
    // Seven changes: five raises take red from 0.80 to 0.85, Down takes Goldenrod's colour and Up
    // takes Gold's again. The raised red is then found only in the history, so two undos must
    // bring back (0.85, 0.5, 0.2).
    const Script edits = Steps(KeyStep("R"), KeyStep("R"), KeyStep("R"), KeyStep("R"), KeyStep("R"),
                               KeyStep(DownArrow), KeyStep(UpArrow));
    struct Case {
        const char* Name;
        Script After;
        std::string Message;
        EditColor Color;
        // Cases that leave this out expect no buzz; the three whose last key finds nothing to undo
        // or redo expect one.
        int Buzzes = 0;
    };
    const Case cases[] = {
        {"the step back", Undos(1), "Undone: step to Gold", {0.85f, 0.65f, 0.13f}},
        {"and the step away", Undos(2), "Undone: step to Goldenrod", {0.85f, 0.5f, 0.2f}},
        {"then a raise", Undos(3), "Undone: raise red", {0.84f, 0.5f, 0.2f}},
        {"redo", Steps(Undos(3), KeyStep(CtrlY)), "Redone: raise red", {0.85f, 0.5f, 0.2f}},
        {"redo by Ctrl+Shift+Z",
         Steps(Undos(2), KeyStep(CtrlShiftZ)),
         "Redone: step to Goldenrod",
         {0.85f, 0.65f, 0.13f}},
        {"redo all undone",
         Steps(Undos(2), KeyStep(CtrlY), KeyStep(CtrlY)),
         "Redone: step to Gold",
         {0.8f, 0.5f, 0.2f}},
        {"nothing left to redo",
         Steps(Undos(1), KeyStep(CtrlY), KeyStep(CtrlY)),
         "Nothing to redo",
         {0.8f, 0.5f, 0.2f},
         1},
        {"a new change ends the redo",
         Steps(Undos(1), KeyStep("g"), KeyStep(CtrlY)),
         "Nothing to redo",
         {0.85f, 0.64f, 0.13f},
         1},
        {"every change undone", Undos(7), "Undone: raise red", {0.8f, 0.5f, 0.2f}},
        {"nothing left to undo", Undos(8), "Nothing to undo", {0.8f, 0.5f, 0.2f}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const EditorRun run = session.Run(Steps(edits, c.After));
        ASSERT_TRUE(run.Outcome.ScriptRanOut);
        ExpectColor(run, c.Color.Red, c.Color.Green, c.Color.Blue);
        // Undo restores the colour but not the row: after one undo the colour is Goldenrod's while
        // the row is still Gold's.
        EXPECT_EQ(run.State->CurrentIndex, 1) << "the row shown stays";
        EXPECT_EQ(run.State->MessageText, c.Message);
        EXPECT_EQ(MessageShown(c.Message), c.Message);
        EXPECT_EQ(TimesPlayed(Sound::Buzz), c.Buzzes);
    }
}

// Each case makes at most one change that the history keeps, so a single Ctrl+Z must end at Gold's
// colour. The message tells whether something was undone or there was nothing to undo.
TEST(Undo, NamesEachKindOfChangeAndPassesOverWhatChangedNothing) {
    struct Case {
        const char* Name;
        Script Change;
        std::string Message;
    };
    const Case cases[] = {
        {"lower", {KeyStep("b")}, "Undone: lower blue"},
        {"lighten", {KeyStep("l")}, "Undone: lighten"},
        {"darken", {KeyStep("D")}, "Undone: darken"},
        {"clear", {KeyStep("C"), KeyStep("W")}, "Undone: clear"},
        {"a clear cancelled", {KeyStep("C"), KeyStep(Esc)}, "Nothing to undo"},
        {"paste", {KeyStep(CtrlV)}, "Undone: paste"},
        {"the wheel", {KeyStep(WheelUp)}, "Undone: step to Sky"},
        {"End", {KeyStep(End)}, "Undone: step to Sky"},
        {"a find", Steps(KeyStep(CtrlF), TypeSteps("sky\r")), "Undone: step to Sky"},
        {"a raise refused at the limit", {KeyStep("C"), KeyStep("W"), KeyStep("R")}, "Undone: clear"},
        {"a step to the colour already worked on", {KeyStep(Home)}, "Nothing to undo"},
        {"preview, step size, copy and save",
         Steps(KeyStep("P"), KeyStep("+"), KeyStep(CtrlC), KeyStep("S"), TypeSteps("Teal\r"),
               TypeSteps("x\r")),
         "Nothing to undo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // A fresh file for each case, since the saving case adds Teal, which would otherwise
        // become the last row and alter what End steps to.
        Session session(ThreeColors());
        // A colour other than Gold's, so that the paste is a real change and gets into the
        // history.
        session.Setup.Clipboard = "#336699";
        const EditorRun run = session.Run(Steps(c.Change, KeyStep(CtrlZ)));
        ASSERT_TRUE(run.Outcome.ScriptRanOut);
        EXPECT_EQ(run.State->MessageText, c.Message);
        ExpectColor(run, 0.8f, 0.5f, 0.2f);
    }
}

TEST(Undo, ALongNameIsCutToFitTheMessageLine) {
    const std::string name(60, 'N');
    const Session session(ThreeColors() + Declaration(name, "0.1", "0.1", "0.1"));
    const EditorRun run = session.Run({KeyStep(End), KeyStep(CtrlZ)});
    // The fixed words take 16 characters, so with 15 of the name and three dots the message is 34
    // long and is centred from column 4 to 37.
    EXPECT_EQ(run.State->MessageText, "Undone: step to " + std::string(15, 'N') + "...");
    EXPECT_EQ(MessageShown(run.State->MessageText), run.State->MessageText);
}

TEST(Undo, ALoadOrADropStartsANewHistoryAndKeepsTheWorkingColour) {
    Session session(ThreeColors());
    session.Directory.Write("other.dat", Declaration("Moss", "0.2", "0.4", "0.1"));
    const std::string other = session.Directory.PathOf("other.dat");
    // The same file comes in by two key sequences and by a drop; all three must treat the history
    // alike.
    const Script loads[] = {
        Steps(KeyStep("F"), KeyStep("I"), TypeSteps(other + "\r")),
        Steps(KeyStep("F"), KeyStep("B"), TypeSteps(other + "\r")),
        {DropStep(other)},
    };
    for (const Script& load : loads) {
        SCOPED_TRACE(ScriptName(load));
        // The raise and the step before the load must be gone from the history. The colour stays
        // Goldenrod's, the one worked on, and does not become Moss's (0.2, 0.4, 0.1).
        const EditorRun run = session.Run(Steps(KeyStep("R"), KeyStep(DownArrow), load, KeyStep(CtrlZ)));
        ASSERT_TRUE(run.Outcome.ScriptRanOut);
        EXPECT_EQ(run.State->MessageText, "Nothing to undo");
        ExpectColor(run, 0.85f, 0.65f, 0.13f);
        // The new history records again: only the raise of green after the load is undone, while
        // red keeps the 0.81 it was given before it.
        const EditorRun after = session.Run(Steps(KeyStep("R"), load, KeyStep("G"), KeyStep(CtrlZ)));
        EXPECT_EQ(after.State->MessageText, "Undone: raise green");
        ExpectColor(after, 0.81f, 0.5f, 0.2f);
    }
}

TEST(Undo, KeepsTheLatestThousandChanges) {
    // The counts of keys below are worked out for this limit and must change with it.
    ASSERT_EQ(HistoryLimit, 1000u);
    // Clear to black and five raises of red by 0.1, then 998 changes of
    // green: 1004 changes, of which the first four are forgotten.
    const Script first = Steps(KeyStep("+"), KeyStep("C"), KeyStep("B"), KeyStep("R"), KeyStep("R"),
                               KeyStep("R"), KeyStep("R"), KeyStep("R"), KeyStep("+"));
    Script greens;
    // Starting with a raise matters: green is 0 after the clear, and a lowering refused there
    // would not count as a change. By turns, each of the 998 keys changes the colour.
    for (int n = 0; n < 998; ++n) greens.push_back(KeyStep(n % 2 == 0 ? "G" : "g"));
    const Session session(ThreeColors());
    const EditorRun run = session.Run(Steps(first, greens, Undos(1000)));
    ASSERT_TRUE(run.Outcome.ScriptRanOut);
    EXPECT_EQ(run.State->MessageText, "Undone: raise red") << "the oldest kept";
    // 998 undos use up the greens and two more take red from 0.5 to 0.3. The clear and the first
    // three raises are the four forgotten, so red cannot go back further.
    EXPECT_FLOAT_EQ(run.State->Color.Red, 0.3f);
    EXPECT_FLOAT_EQ(run.State->Color.Green, 0.0f);
    // One undo more than is kept: it is refused and leaves the colour as it was.
    const EditorRun past = session.Run(Steps(first, greens, Undos(1001)));
    EXPECT_EQ(past.State->MessageText, "Nothing to undo");
    EXPECT_FLOAT_EQ(past.State->Color.Red, 0.3f);
}

}  // namespace

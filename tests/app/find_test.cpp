// Finding a colour by a part of its name, as a user types it.
#include <gtest/gtest.h>

#include "app/find_command.h"
#include "tests/app/session.h"
#include "tests/support/keys.h"

namespace {

// Gold, Goldenrod, Sky, MandarinOrange, SkyBlue: row n has blue n / 10.
std::string FiveColors() {
    // Gold is part of Goldenrod and Sky is part of SkyBlue, so one text can match two rows. The
    // cases on the next match and on going round the file rest on that and on this order.
    const char* const names[] = {"Gold", "Goldenrod", "Sky", "MandarinOrange", "SkyBlue"};
    std::string bytes;
    // Rows count from 1 and the array from 0, hence n - 1. A single digit after "0." is enough up
    // to nine rows: row 4 gets blue "0.4".
    for (int n = 1; n <= 5; ++n) bytes += Declaration(names[n - 1], "0.8", "0.5", "0." + std::to_string(n));
    return bytes;
}

// The "\r" is the Enter that ends the entry, so keys put after this script go to the editor again
// and not into the text.
Script Find(const std::string& text) { return Steps(KeyStep(CtrlF), TypeSteps(text + "\r")); }

TEST(Find, GoesToTheNextNameHoldingTheTextAndRoundTheFileOnce) {
    struct Case {
        const char* Name;
        Script Keys;
        int Row;
        std::string Message;  // the name of the row, or what is said
        int Buzzes;
    };
    // A search starts at the row after the current one. From row 1, "gold" meets Goldenrod in row
    // 2 before Gold itself; after End the current row is 5, so the next one looked at is row 1.
    // "rod" from row 2 passes rows 3, 4, 5 and 1 and ends on row 2 again. The long miss keeps 20
    // letters and puts three dots after them.
    const Case cases[] = {
        {"one match", Find("Mandarin"), 4, "MandarinOrange", 0},
        {"case ignored both ways", Find("oRANGE"), 4, "MandarinOrange", 0},
        {"inside a name", Find("denr"), 2, "Goldenrod", 0},
        {"the next after the current row", Find("gold"), 2, "Goldenrod", 0},
        {"round the end of the file", Steps(KeyStep(End), Find("gold")), 1, "Gold", 0},
        {"the current row itself comes last", Steps(KeyStep(DownArrow), Find("rod")), 2, "Goldenrod", 0},
        {"by the slash key", Steps(KeyStep("/"), TypeSteps("blue\r")), 5, "SkyBlue", 0},
        {"blanks at the ends are no part of it", Find("  sky "), 3, "Sky", 0},
        {"F3 finds the next one again", Steps(Find("sky"), KeyStep(F3)), 5, "SkyBlue", 0},
        {"and round again", Steps(Find("sky"), KeyStep(F3), KeyStep(F3)), 3, "Sky", 0},
        {"Ctrl+G as F3", Steps(Find("sky"), KeyStep(CtrlG)), 5, "SkyBlue", 0},
        {"no name holds it", Steps(KeyStep(DownArrow), Find("teal")), 2, "Not found: teal", 1},
        {"F3 after a miss misses again", Steps(Find("teal"), KeyStep(F3)), 1, "Not found: teal", 2},
        {"a long miss is cut to fit", Find("abcdefghijklmnopqrstuvwxyz"), 1,
         "Not found: abcdefghijklmnopqrst...", 1},
        {"Esc cancels", Steps(KeyStep(DownArrow), KeyStep(CtrlF), TypeSteps("sky"), KeyStep(Esc)), 2,
         "Goldenrod", 0},
        {"Enter on nothing cancels", Steps(KeyStep(CtrlF), KeyStep(Enter)), 1, "Gold", 0},
        {"the wheel in the entry is no key",
         Steps(KeyStep(CtrlF), TypeSteps("s"), KeyStep(WheelDown), KeyStep(WheelUp), TypeSteps("kyb\r")), 5,
         "SkyBlue", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new session for each case starts on row 1 with no text looked for before, which the
        // rows expected above count on.
        const Session session(FiveColors());
        const EditorRun run = session.Run(c.Keys);
        ASSERT_TRUE(run.Outcome.ScriptRanOut);
        EXPECT_EQ(run.State->CurrentIndex, c.Row);
        EXPECT_EQ(run.State->MessageText, c.Message);
        EXPECT_EQ(MessageShown(c.Message), c.Message);
        // Each miss buzzes once, so "teal" followed by F3 makes two; a cancelled entry makes none.
        EXPECT_EQ(TimesPlayed(Sound::Buzz), c.Buzzes) << ToneText();
    }
}

TEST(Find, AFoundRowIsShownAsAStepShowsItAndAMissKeepsTheWorkingColour) {
    const Session session(FiveColors());
    // R raises red from 0.80 to 0.81 first. Reaching row 4 must drop that edit and load the row's
    // own 0.8 and 0.4.
    const EditorRun found = session.Run(Steps(KeyStep("R"), Find("mandarin")));
    EXPECT_FLOAT_EQ(found.State->Color.Red, 0.8f);
    EXPECT_FLOAT_EQ(found.State->Color.Blue, 0.4f);
    EXPECT_EQ(ScreenText(2, 29, 10, 3), "Blue: 0.40");
    // The run begins on row 1 again with red 0.80. After a miss the 0.81 must still be there,
    // since no row was loaded over it.
    const EditorRun missed = session.Run(Steps(KeyStep("R"), Find("teal")));
    EXPECT_FLOAT_EQ(missed.State->Color.Red, 0.81f);
    EXPECT_EQ(missed.State->CurrentIndex, 1);
}

TEST(Find, AsksFindOnRowTwelveAndF3AsksWhileNothingWasLookedFor) {
    // The list needs one element type, so the plain "/" is made a std::string like the named keys.
    // The typed text has no "\r" after it: the entry is still open when the script ends, and the
    // screen can be checked in that state.
    for (const std::string& key : {CtrlF, std::string("/"), F3, CtrlG}) {
        SCOPED_TRACE(testing::PrintToString(key));
        const Session session(FiveColors());
        const EditorRun run = session.Run(Steps(KeyStep(key), TypeSteps("Man")));
        EXPECT_EQ(ScreenText(12, 8, 5), "Find:");
        EXPECT_EQ(ScreenText(12, 14, 3), "Man") << "typed after the prompt";
        EXPECT_EQ(run.State->MessageText, "");
    }
}

TEST(Find, TheTextIsKeptAcrossALoad) {
    Session session(FiveColors());
    session.Directory.Write(
        "other.dat", Declaration("Moss", "0.2", "0.4", "0.1") + Declaration("DeepSky", "0.1", "0.2", "0.9"));
    // The first search stops on row 3 of the old file. The load makes row 1, Moss, current, and F3
    // then finds DeepSky in row 2 without asking, which it can do only if "sky" outlived the load.
    const EditorRun run =
        session.Run(Steps(Find("sky"), KeyStep("F"), KeyStep("I"),
                          TypeSteps(session.Directory.PathOf("other.dat") + "\r"), KeyStep(F3)));
    EXPECT_EQ(run.State->CurrentIndex, 2);
    EXPECT_EQ(run.State->MessageText, "DeepSky");
}

TEST(Find, WithNoColoursNothingIsFound) {
    Session session(FiveColors());
    // A file with just a comment in it loads as a table of no rows.
    session.Directory.Write("empty.dat", "// nothing\r\n");
    const EditorRun run = session.Run(Steps(
        KeyStep("F"), KeyStep("I"), TypeSteps(session.Directory.PathOf("empty.dat") + "\r"), Find("gold")));
    ASSERT_TRUE(run.Outcome.ScriptRanOut);
    EXPECT_EQ(ColorCount(*run.State), 0);
    // The first file had Gold and Goldenrod, so a search through rows left over from it would have
    // found one of them.
    EXPECT_EQ(run.State->MessageText, "Not found: gold");
    EXPECT_EQ(TimesPlayed(Sound::Buzz), 1);
}

TEST(Find, AHundredThousandColoursAreSearchedRoundToTheRowBeforeTheCurrent) {
    std::string many;
    for (int i = 1; i <= 100000; ++i) many += Declaration("C" + std::to_string(i), "0.5", "0.5", "0.5");
    const Session session(many);
    // End and Up lead to row 99999, and the first search steps on to row 100000. The second starts
    // after the last row, so it goes round to row 1 and passes 99998 rows before the one that
    // matches.
    const EditorRun run = session.Run(Steps(KeyStep(End), KeyStep(UpArrow), Find("c100000"), Find("C99999")));
    ASSERT_TRUE(run.Outcome.ScriptRanOut);
    EXPECT_EQ(run.State->CurrentIndex, 99999) << "round the whole file";
    EXPECT_EQ(ShownWindowTitle(), "QEN - " + session.Directory.PathOf("colors.dat") + " 99999/100000 - as written");
}

}  // namespace

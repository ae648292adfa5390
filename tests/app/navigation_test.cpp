/*
 * Runs whole editor sessions from scripted keys and clicks, then checks which row is current and
 * what the working colour, the message and the screen became. The rule behind most cases is that a
 * move loads the row it lands on and so drops unsaved edits. Tables of 3, 25, 1 and no colours
 * bring out wrapping, stopping at the ends and the empty table. Screen, tones and palette are read
 * from the machine and not from the run's result, so they have to be checked before the next run
 * replaces them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "tests/app/session.h"
#include "tests/support/keys.h"
#include "tests/support/palette_levels.h"

namespace {

TEST(Navigation, NextAndPreviousWrapAround) {
    struct Case {
        Script Keys;
        int Index;
        std::string Name;
    };
    // With three rows, Down, Right and Down go 1, 2, 3 and round to 1, so Right steps as Down
    // does. Up from row 1 goes round to 3, and Left then steps back to 2.
    const Case cases[] = {
        {{KeyStep(DownArrow)}, 2, "Goldenrod"},
        {{KeyStep(DownArrow), KeyStep(RightArrow), KeyStep(DownArrow)}, 1, "Gold"},
        {{KeyStep(UpArrow)}, 3, "Sky"},
        {{KeyStep(UpArrow), KeyStep(LeftArrow)}, 2, "Goldenrod"},
        {{KeyStep(UpArrow), KeyStep(DownArrow)}, 1, "Gold"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ScriptName(c.Keys));
        const Session session(ThreeColors());
        const EditorRun run = session.Run(c.Keys);
        EXPECT_EQ(run.State->CurrentIndex, c.Index);
        EXPECT_EQ(run.State->MessageText, c.Name);
    }
}

TEST(Navigation, MovingReloadsTheRowAndDropsEdits) {
    const Session session(ThreeColors());
    // Two presses of R change Gold's red, and Down must bring in Goldenrod's 0.85 with nothing of
    // that change added to it.
    const EditorRun run = session.Run({KeyStep("R"), KeyStep("R"), KeyStep(DownArrow)});
    EXPECT_FLOAT_EQ(run.State->Color.Red, 0.85f);
    EXPECT_EQ(ScreenText(2, 3, 9, 4), "Red: 0.85");
    EXPECT_EQ(ScreenText(2, 15, 11, 2), "Green: 0.65");
    EXPECT_EQ(ScreenText(2, 29, 10, 3), "Blue: 0.13");
}

// With a single row a step lands on the row it left. It must load that row all the same, or the
// edits of green and blue would stay.
TEST(Navigation, WithOneColourBothMovesUndoTheEdits) {
    for (const std::string& move : {DownArrow, UpArrow}) {
        SCOPED_TRACE(move == DownArrow ? "Down" : "Up");
        const Session session(Declaration("Only", "0.4", "0.4", "0.4"));
        const EditorRun run = session.Run({KeyStep("G"), KeyStep("b"), KeyStep(move)});
        EXPECT_EQ(run.State->CurrentIndex, 1);
        EXPECT_FLOAT_EQ(run.State->Color.Green, 0.4f);
        EXPECT_FLOAT_EQ(run.State->Color.Blue, 0.4f);
        EXPECT_EQ(run.State->MessageText, "Only");
    }
}

TEST(Navigation, AfterSavePreviousShowsTheRowBeforeAndNextWraps) {
    // S asks for a name and then for a comment, and each answer ends with Enter.
    const Script save = Steps(KeyStep("S"), TypeSteps("Teal\r"), TypeSteps("x\r"));
    struct Case {
        std::string Move;
        std::string Name;
    };
    for (const Case& c : {Case{UpArrow, "Sky"}, Case{DownArrow, "Gold"}}) {
        SCOPED_TRACE(c.Name);
        const Session session(ThreeColors());
        const EditorRun saved = session.Run(save);
        ASSERT_EQ(ColorCount(*saved.State), 4);
        EXPECT_EQ(saved.State->CurrentIndex, 4);
        // The first run has already written Teal to its session's file. A fresh session starts
        // from three colours again, so the save makes row 4 once more: Up then leads to row 3,
        // Sky, and Down round to row 1, Gold.
        const Session fresh(ThreeColors());
        EXPECT_EQ(fresh.Run(Steps(save, KeyStep(c.Move))).State->MessageText, c.Name);
    }
}

// Colours C1 to C25, C n with red n / 100.
std::string TwentyFiveColors() {
    std::string bytes;
    // Tens and units are written one by one to keep two decimals: n = 7 gives "0.07", where "0."
    // and the plain number would give 0.7.
    for (int n = 1; n <= 25; ++n)
        bytes += Declaration("C" + std::to_string(n), "0." + std::to_string(n / 10) + std::to_string(n % 10),
                             "0.5", "0.5");
    return bytes;
}

TEST(Navigation, HomeEndAndThePageKeysStopAtTheEnds) {
    struct Case {
        const char* Name;
        Script Keys;
        int Row;
    };
    // A page is ten rows: 1, 11, 21, and then 25 because 31 is past the end. PgUp from 25 gives
    // 15. The long case goes by 25, 1, 11 and 1 to row 5, where PgUp stops at row 1. Of these keys
    // just Down goes round the end.
    const Case cases[] = {
        {"End", {KeyStep(End)}, 25},
        {"Home after steps", {KeyStep(DownArrow), KeyStep(DownArrow), KeyStep(Home)}, 1},
        {"Home on the first row", {KeyStep(Home)}, 1},
        {"PgDn", {KeyStep(PageDown)}, 11},
        {"PgDn twice", {KeyStep(PageDown), KeyStep(PageDown)}, 21},
        {"PgDn stops at the last", {KeyStep(PageDown), KeyStep(PageDown), KeyStep(PageDown)}, 25},
        {"PgDn on the last", {KeyStep(End), KeyStep(PageDown)}, 25},
        {"PgUp stops at the first", {KeyStep(PageUp)}, 1},
        {"PgUp from the last", {KeyStep(End), KeyStep(PageUp)}, 15},
        {"PgUp from row 5",
         {KeyStep(End), KeyStep(Home), KeyStep(PageDown), KeyStep(PageUp), KeyStep(DownArrow),
          KeyStep(DownArrow), KeyStep(DownArrow), KeyStep(DownArrow), KeyStep(PageUp)},
         1},
        {"End, then Down goes round", {KeyStep(End), KeyStep(DownArrow)}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const Session session(TwentyFiveColors());
        const EditorRun run = session.Run(c.Keys);
        ASSERT_TRUE(run.Outcome.ScriptRanOut);
        const std::string name = "C" + std::to_string(c.Row);
        EXPECT_EQ(run.State->CurrentIndex, c.Row);
        EXPECT_EQ(run.State->MessageText, name);
        EXPECT_EQ(MessageShown(name), name);
        // Row n has red n / 100, so row 15 must show 0.15. This catches a move that changes the
        // index without loading the colour.
        EXPECT_FLOAT_EQ(run.State->Color.Red, float(c.Row) / 100.0f)
            << "the row's colour is the working colour";
        // A move stopped by an end of the table is not a refused key and makes no buzz.
        EXPECT_EQ(TimesPlayed(Sound::Buzz), 0);
    }
}

TEST(Navigation, HomeEndAndThePageKeysDropEditsAsEveryStepDoes) {
    const Session session(TwentyFiveColors());
    for (const std::string& key : {Home, End, PageUp, PageDown}) {
        SCOPED_TRACE(testing::PrintToString(key));
        // Home and PgUp stay on row 1 here and must still load it again, giving 0.01; PgDn gives
        // 0.11 and End 0.25. The expected red is worked out from the row the run ended on.
        const EditorRun run = session.Run({KeyStep("R"), KeyStep(key)});
        EXPECT_FLOAT_EQ(run.State->Color.Red, float(run.State->CurrentIndex) / 100.0f);
    }
}

// Files, Input, a file without colours: nothing of the file before it is
// left to show.
Script LoadEmptyFile(const Session& session) {
    // The caller must have written "empty.dat" to the session's directory before the script runs.
    return Steps(KeyStep("F"), KeyStep("I"), TypeSteps(session.Directory.PathOf("empty.dat") + "\r"));
}

TEST(Navigation, WithAnEmptyTablePreviousLoadsNothing) {
    Session session(ThreeColors());
    session.Directory.Write("empty.dat", "nothing here\r\n");
    // The load leaves the index at 1. The first Up takes it to 0 and the second leaves it there.
    // No row is loaded on the way, so the red of 0.81 and the message set by R stay.
    const EditorRun run =
        session.Run(Steps(LoadEmptyFile(session), KeyStep("R"), KeyStep(UpArrow), KeyStep(UpArrow)));
    ASSERT_TRUE(run.Outcome.ScriptRanOut);
    EXPECT_EQ(ColorCount(*run.State), 0);
    EXPECT_EQ(run.State->CurrentIndex, 0);
    EXPECT_FLOAT_EQ(run.State->Color.Red, 0.81f);
    EXPECT_EQ(run.State->MessageText, "Increasing Red");
}

// Unlike Up, which goes to row 0, these four keys leave the index at 1 when there are no rows.
TEST(Navigation, WithAnEmptyTableHomeEndAndThePageKeysChangeNothing) {
    Session session(ThreeColors());
    session.Directory.Write("empty.dat", "");
    for (const std::string& key : {Home, End, PageUp, PageDown}) {
        SCOPED_TRACE(testing::PrintToString(key));
        const EditorRun run = session.Run(Steps(LoadEmptyFile(session), KeyStep("R"), KeyStep(key)));
        ASSERT_TRUE(run.Outcome.ScriptRanOut);
        EXPECT_EQ(run.State->CurrentIndex, 1) << "where the load left it";
        EXPECT_FLOAT_EQ(run.State->Color.Red, 0.81f);
        EXPECT_EQ(run.State->MessageText, "Increasing Red");
        EXPECT_EQ(TimesPlayed(Sound::Buzz), 0);
    }
}

TEST(Navigation, WithAnEmptyTableNextAndPreviewShowNoColourOfTheFileBefore) {
    Session session(ThreeColors());
    session.Directory.Write("empty.dat", "");
    // Down has no row to name and leaves the message alone. V does set the message, to the name of
    // the current row, and with no such row that is empty.
    const struct {
        std::string Key;
        std::string Message;
    } cases[] = {{DownArrow, "Increasing Red"}, {"V", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.Key));
        const EditorRun run = session.Run(Steps(LoadEmptyFile(session), KeyStep("R"), KeyStep(c.Key)));
        ASSERT_TRUE(run.Outcome.ScriptRanOut);
        EXPECT_EQ(ColorCount(*run.State), 0);
        EXPECT_EQ(run.State->CurrentIndex, 1);
        EXPECT_FLOAT_EQ(run.State->Color.Red, 0.81f);
        EXPECT_EQ(run.State->MessageText, c.Message) << "Gold was the file before's";
    }
}

// Copies the palette from entry 18 to the last; 18 and 238 make the 256 entries. The result is a
// copy, so a later run cannot change a ramp kept for comparison.
std::array<PaletteColor, 238> ShadeRamp() {
    std::array<PaletteColor, 238> ramp{};
    std::copy(Video().Palette.begin() + 18, Video().Palette.end(), ramp.begin());
    return ramp;
}

TEST(Navigation, PreviewRecoloursTheSphereOnlyWhenAsked) {
    const Session session(ThreeColors());
    // A run without keys draws the sphere as it first looks. Its ramp and its pixels are kept to
    // compare the later runs with.
    session.Run({});
    const auto gray = ShadeRamp();
    const auto pixels = Video().Pixels;

    // Moving and adjusting leave the sphere as it was.
    session.Run({KeyStep(DownArrow), KeyStep("R")});
    EXPECT_EQ(ShadeRamp(), gray);

    // Two keys, one a capital and one a small letter, and two places on the screen must all do the
    // same thing.
    for (const ScriptStep& preview : {KeyStep("V"), KeyStep("p"), ClickStep(276, 107), ClickStep(160, 131)}) {
        SCOPED_TRACE(StepName(preview));
        const EditorRun run = session.Run({KeyStep(DownArrow), preview});
        const auto ramp = ShadeRamp();
        EXPECT_NE(ramp, gray);
        EXPECT_EQ(run.State->MessageText, "Goldenrod");
        // The picture changes through the palette alone.
        for (int y = 102; y < 161; ++y) {
            for (int x = 81; x < 240; ++x) {
                // Pixels lie row after row, 320 to a row: x 81, y 102 is at 102 * 320 + 81 =
                // 32721.
                const std::size_t at = static_cast<std::size_t>(y * 320 + x);
                // ASSERT ends the test at the first pixel that differs; the area has 159 * 59 =
                // 9381 of them, and each could fail.
                ASSERT_EQ(Video().Pixels[at], pixels[at]) << x << "," << y;
            }
        }
    }
}

TEST(Navigation, PreviewWithNoCurrentRowShowsNoName) {
    Session session(ThreeColors());
    session.Directory.Write("empty.dat", "");
    // Up on the empty table brings the index to 0, which is no row at all. Preview must then clear
    // the message of R and not look up a name.
    const EditorRun run =
        session.Run(Steps(LoadEmptyFile(session), KeyStep(UpArrow), KeyStep("R"), KeyStep("P")));
    ASSERT_TRUE(run.Outcome.ScriptRanOut);
    EXPECT_EQ(run.State->CurrentIndex, 0);
    EXPECT_EQ(run.State->MessageText, "");
}

}  // namespace

// What the editor shares with the desktop, driven as a user does: the
// window's title, the clipboard, and a file dropped on the window.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "app/clipboard_color.h"
#include "app/loaded_message.h"
#include "tests/app/session.h"
#include "tests/support/keys.h"
#include "tests/support/palette_levels.h"

namespace {

// The test files are of the older style (no ";"), so they open as written.
std::string Title(const std::string& files, const char* look = "as written") {
    // A call such as Title("a.dat 1/3") gives "QEN - a.dat 1/3 - as written". The row, the count
    // and any output file are part of the first argument, so each test spells them out itself.
    return "QEN - " + files + " - " + look;
}

// One session serves all the cases. Every Run starts the editor again on colors.dat, so a file
// chosen in one case is forgotten in the next, as the " -> colors" expected right after the output
// was sent elsewhere shows.
TEST(WindowTitle, NamesTheFileTheRowAndWhereSavesGoAfterEveryFilesAnswer) {
    Session session(ThreeColors(), "colors.dat");
    session.Directory.Write("second.dat", Declaration("Rose", "1", "0.5", "0.5"));
    session.Directory.Write("empty.dat", "// no colours\r\n");
    const std::string colors = session.Directory.PathOf("colors.dat");
    const std::string second = session.Directory.PathOf("second.dat");
    const std::string empty = session.Directory.PathOf("empty.dat");
    const std::string other = session.Directory.PathOf("other.dat");
    struct Case {
        const char* Name;
        Script Steps;
        std::string Title;
    };
    // The " -> " part stands only while saves go to another file than the one loaded. Input alone
    // leaves colors.dat as the output and needs it; Both moves the two together and does not.
    // Naming the input file as the output again takes the arrow away. A file without colours
    // counts 0/0, stays there on End, and has no older-style line to go by, so its title ends in
    // "as rendered".
    const Case cases[] = {
        {"at the start", {}, Title(colors + " 1/3")},
        {"output elsewhere", Steps(KeyStep("F"), KeyStep("O"), TypeSteps(other + "\r")),
         Title(colors + " 1/3 -> " + other)},
        {"input elsewhere", Steps(KeyStep("F"), KeyStep("I"), TypeSteps(second + "\r")),
         Title(second + " 1/1 -> " + colors)},
        {"both", Steps(KeyStep("F"), KeyStep("B"), TypeSteps(second + "\r")), Title(second + " 1/1")},
        {"a file without colours", Steps(KeyStep("F"), KeyStep("B"), TypeSteps(empty + "\r"), KeyStep(End)),
         Title(empty + " 0/0", "as rendered")},
        {"output back to the input",
         Steps(KeyStep("F"), KeyStep("O"), TypeSteps(other + "\r"), KeyStep("F"), KeyStep("O"),
               TypeSteps(colors + "\r")),
         Title(colors + " 1/3")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const EditorRun run = session.Run(c.Steps);
        // The keys must run out while the editor is still waiting. Had it ended early, the title
        // would be judged at the wrong moment.
        ASSERT_TRUE(run.Outcome.ScriptRanOut);
        EXPECT_EQ(ShownWindowTitle(), c.Title);
    }
}

// Unlike the first test, this one changes the file on disk, which outlives a Run. That is why the
// order of the cases matters here.
TEST(WindowTitle, FollowsEveryStepFindUndoAndSave) {
    const Session session(ThreeColors(), "colors.dat");
    const std::string colors = session.Directory.PathOf("colors.dat");
    struct Case {
        const char* Name;
        Script Steps;
        std::string Where;
    };
    // Each case starts at row 1 of 3. Up goes round to 3/3, two notches of the wheel step 1, 2, 3,
    // and the find reaches Sky though it is typed in lower case. Undo takes back the colour of a
    // step but not the move, so Down and Ctrl+Z end on 2/3.
    const Case cases[] = {
        {"a step", Steps(KeyStep(DownArrow)), "2/3"},
        {"round the end", Steps(KeyStep(UpArrow)), "3/3"},
        {"the last", Steps(KeyStep(End)), "3/3"},
        {"the wheel", Steps(KeyStep(WheelDown), KeyStep(WheelDown)), "3/3"},
        {"a find", Steps(KeyStep(CtrlF), TypeSteps("sky\r")), "3/3"},
        {"an undo keeps the row", Steps(KeyStep(DownArrow), KeyStep(CtrlZ)), "2/3"},
        {"while a prompt asks", Steps(KeyStep(DownArrow), KeyStep("S")), "2/3"},
        // Last: it adds a colour to the file the others start on.
        {"a save adds the row and goes to it", Steps(KeyStep("S"), TypeSteps("Teal\r"), TypeSteps("x\r")),
         "4/4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const EditorRun run = session.Run(c.Steps);
        ASSERT_TRUE(run.Outcome.ScriptRanOut);
        EXPECT_EQ(ShownWindowTitle(), Title(colors + " " + c.Where));
    }
}

TEST(LoadedMessage, NamesTheFileWithinTheClearedWidth) {
    struct Case {
        const char* Name;
        std::string File;
        std::string Message;
    };
    // "Loaded " takes 7 of the 34 cells and leaves 27 for the name. A name of 28 characters is cut
    // to "..." and its last 24, again 27 in all; of the long path just "scenes/autumn/leaves.dat"
    // is left, which is exactly 24. The two-byte letter stands in a string literal of its own
    // because the "be" after it would otherwise be read as more digits of the hex escape.
    const Case cases[] = {
        {"short", "COLORS.DAT", "Loaded COLORS.DAT"},
        {"just fits", std::string(27, 'a'), "Loaded " + std::string(27, 'a')},
        {"one too long", "/" + std::string(27, 'a'), "Loaded ..." + std::string(24, 'a')},
        {"a long path keeps its end", "/home/user/scenes/autumn/leaves.dat",
         "Loaded ...scenes/autumn/leaves.dat"},
        {"characters, not bytes",
         "/x/" + std::string(12, 'a') +
             "\xC3\xBC"
             "berall.dat",
         "Loaded /x/" + std::string(12, 'a') +
             "\xC3\xBC"
             "berall.dat"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(LoadedFileMessage(c.File), c.Message);
    }
}

TEST(LoadedMessage, StandsInTheMessageLineAfterFilesInput) {
    Session session(ThreeColors());
    session.Directory.Write("SECOND.DAT", Declaration("Rose", "1", "0.5", "0.5"));
    const EditorRun run = session.Run(
        Steps(KeyStep("F"), KeyStep("I"), TypeSteps(session.Directory.PathOf("SECOND.DAT") + "\r")));
    // The expected text is built by the function the test above checks, since the directory's path
    // differs from run to run. The screen comparison reads 34 cells, so it needs a path of at
    // least 27 characters to fill them.
    const std::string expected = LoadedFileMessage(session.Directory.PathOf("SECOND.DAT"));
    EXPECT_EQ(run.State->MessageText, expected);
    EXPECT_EQ(ScreenText(12, 4, 34), expected) << "34 cells: the whole cleared width";
    EXPECT_EQ(TableRow(run.State->Table, 1).Name, "Rose");
}

TEST(Clipboard, CtrlCCopiesTheWorkingColour) {
    const Session session(ThreeColors());
    // R moves red one step before the copy, so the text has to come from the working colour and
    // not from the row it was loaded from.
    const EditorRun run = session.Run(Steps(KeyStep("R"), KeyStep(CtrlC)));
    EXPECT_EQ(ClipboardText(), "rgb <0.81, 0.50, 0.20>");
    EXPECT_EQ(run.State->MessageText, "Copied rgb <0.81, 0.50, 0.20>");
    // "Copied " and the 22 characters of the colour make 29, which is why 29 cells are read.
    EXPECT_EQ(ScreenText(12, 6, 29), "Copied rgb <0.81, 0.50, 0.20>");
}

// A hex colour is what a picker shows on the screen: sRGB as rendered, taken
// to the linear numbers the file holds; level / 255 as written. The colour
// forms of the files are linear numbers in either look.
TEST(Clipboard, CtrlVTakesAColourInHexOrAnyFormOfTheColourFiles) {
    constexpr ColorLook Written = ColorLook::Written;
    constexpr ColorLook Rendered = ColorLook::Rendered;
    struct Case {
        const char* Name;
        ColorLook Look;
        std::string Clipboard;
        EditColor Color;
        std::string Red;
    };
    // In "#336699" the level 0x33 is 51, and 51 / 255 is 0.2; as rendered the sRGB curve turns
    // that into 0.0331. "#F80" is read as FF 88 00, and 0x88 is 136. The knee case takes levels 10
    // and 11: 10 / 255 is 0.0392, on the straight part of the curve and so divided by 12.92, while
    // 11 / 255 is 0.0431 and already on the power part. A component that is not named is 0, as are
    // filter and transmit.
    const Case cases[] = {
        {"six digits", Written, "#336699", {0.2f, 0.4f, 0.6f}, "Red: 0.20"},
        {"six digits, sRGB", Rendered, "#336699", {0.0331047662f, 0.13286832f, 0.318546772f}, "Red: 0.03"},
        {"three digits stand twice", Written, "#F80", {1.0f, 136.0f / 255.0f, 0.0f}, "Red: 1.00"},
        {"three digits, sRGB", Rendered, "#F80", {1.0f, 0.246201321f, 0.0f}, "Red: 1.00"},
        {"lower case, blanks and a line end around",
         Written,
         "  #cc8033\r\n",
         {0.8f, 128.0f / 255.0f, 0.2f},
         "Red: 0.80"},
        {"lower case, sRGB", Rendered, "#cc8033", {0.603827357f, 0.215860501f, 0.0331047662f}, "Red: 0.60"},
        {"black", Written, "#000", {0.0f, 0.0f, 0.0f}, "Red: 0.00"},
        {"black, sRGB", Rendered, "#000000", {0.0f, 0.0f, 0.0f}, "Red: 0.00"},
        {"white, sRGB", Rendered, "#fff", {1.0f, 1.0f, 1.0f}, "Red: 1.00"},
        {"either side of the knee, sRGB",
         Rendered,
         "#0a0b0a",
         {0.00303526991f, 0.00334653584f, 0.00303526991f},
         "Red: 0.00"},
        {"what Ctrl+C writes", Written, "rgb <0.80, 0.50, 0.20>", {0.8f, 0.5f, 0.2f}, "Red: 0.80"},
        {"what Ctrl+C writes, as rendered",
         Rendered,
         "rgb <0.80, 0.50, 0.20>",
         {0.8f, 0.5f, 0.2f},
         "Red: 0.80"},
        {"component words, one missing", Written, "color green 0.6 red 0.3", {0.3f, 0.6f, 0.0f}, "Red: 0.30"},
        {"a whole declaration line",
         Rendered,
         "#declare Gold = color rgb <0.8, 0.5, 0.2>; // warm\n",
         {0.8f, 0.5f, 0.2f},
         "Red: 0.80"},
        {"sRGB taken to linear", Written, "srgb <1, 0.5, 0>", {1.0f, 0.21404114f, 0.0f}, "Red: 1.00"},
        {"sRGB taken to linear, as rendered",
         Rendered,
         "srgb <1, 0.5, 0>",
         {1.0f, 0.21404114f, 0.0f},
         "Red: 1.00"},
        {"rgbf keeps its filter", Written, "rgbf <1, 0.5, 1, 0.9>", {1.0f, 0.5f, 1.0f, 0.9f, 0.0f}, "Red: 1.00"},
        {"rgbt keeps its transmit", Written, "rgbt <0.2, 0.3, 0.4, 0.3>", {0.2f, 0.3f, 0.4f, 0.0f, 0.3f},
         "Red: 0.20"},
        {"rgbft keeps both", Rendered, "rgbft <0.1, 0.2, 0.3, 0.4, 0.5>", {0.1f, 0.2f, 0.3f, 0.4f, 0.5f},
         "Red: 0.10"},
        {"the words filter and transmit", Written, "color red 1 filter 0.25 transmit 0.5",
         {1.0f, 0.0f, 0.0f, 0.25f, 0.5f}, "Red: 1.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new session for each case keeps the look and the clipboard of one from reaching the
        // next. Both are set before Run, which starts the editor with them.
        Session session(ThreeColors());
        session.Setup.Options.Look = c.Look;
        session.Setup.Clipboard = c.Clipboard;
        const EditorRun run = session.Run({KeyStep(CtrlV)});
        // The components are compared exactly, not nearly. A change in the order or the precision
        // of the arithmetic can fail these lines even when the colour looks the same.
        EXPECT_EQ(run.State->Color.Red, c.Color.Red);
        EXPECT_EQ(run.State->Color.Green, c.Color.Green);
        EXPECT_EQ(run.State->Color.Blue, c.Color.Blue);
        EXPECT_EQ(run.State->Color.Filter, c.Color.Filter);
        EXPECT_EQ(run.State->Color.Transmit, c.Color.Transmit);
        // The read-out has two decimals, so 0.0331 shows as 0.03 and the values near the knee as
        // 0.00. The last argument is the colour the text must be drawn in.
        EXPECT_EQ(ScreenText(2, 3, 9, 4), c.Red) << "the read-out shows it at once";
        EXPECT_EQ(run.State->MessageText, "Color taken from the clipboard");
        EXPECT_EQ(TimesPlayed(Sound::Buzz), 0);
    }
}

// As rendered the swatch shows a pasted hex colour as the picker did, and
// Ctrl+C copies the linear numbers the file would hold.
TEST(Clipboard, AHexColourPastedAsRenderedShowsItselfAndCopiesAsLinearNumbers) {
    struct Case {
        std::string Hex;
        PaletteColor Swatch;
        std::string Copied;
    };
    // The swatch must come back to the very level that was pasted: 136 becomes 0.2462 in linear
    // numbers and 136 again in the palette, while the copy rounds it to 0.25. Levels 10, 11 and 12
    // all copy as 0.00, yet the swatch keeps them apart because it is made from the working colour
    // and not from the copied text.
    const Case cases[] = {
        {"#ff8800", {255, 136, 0}, "rgb <1.00, 0.25, 0.00>"},
        {"#336699", {0x33, 0x66, 0x99}, "rgb <0.03, 0.13, 0.32>"},
        {"#0a0b0c", {10, 11, 12}, "rgb <0.00, 0.00, 0.00>"},
        {"#808080", {128, 128, 128}, "rgb <0.22, 0.22, 0.22>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Hex);
        Session session(ThreeColors());
        session.Setup.Options.Look = ColorLook::Rendered;
        session.Setup.Clipboard = c.Hex;
        session.Run({KeyStep(CtrlV), KeyStep(CtrlC)});
        EXPECT_EQ(Video().Palette[1], c.Swatch);
        EXPECT_EQ(ClipboardText(), c.Copied);
    }
}

TEST(Clipboard, CtrlVRefusesAnythingElseAndChangesNothing) {
    // Near misses of the accepted forms: five and seven digits, a digit that is not hex, a missing
    // "#", blanks inside the number, a bare name, numbers without a colour word, text after a
    // complete colour, a colour that breaks off, and a declaration that is not a colour.
    const char* const texts[] = {"",          "gold",          "#12345",    "#1234567",
                                 "#GG0000",   "336699",        "# 336699",  "#33 66 99",
                                 "White",     "0.5",           "<1, 0, 0>", "rgb <0.8, 0.5, 0.2> and more",
                                 "rgb <0.8,", "#declare X = 2"};
    for (const char* text : texts) {
        // PrintToString puts quotes round the text, so the empty clipboard is visible in a failure
        // report too.
        SCOPED_TRACE(testing::PrintToString(std::string(text)));
        Session session(ThreeColors());
        session.Setup.Clipboard = text;
        // R comes first so that "changes nothing" can be seen: red must still be the stepped 0.81
        // after the refused paste.
        const EditorRun run = session.Run(Steps(KeyStep("R"), KeyStep(CtrlV)));
        EXPECT_FLOAT_EQ(run.State->Color.Red, 0.81f);
        EXPECT_FLOAT_EQ(run.State->Color.Green, 0.5f);
        EXPECT_EQ(run.State->MessageText, "No color in the clipboard");
        EXPECT_EQ(ScreenText(12, 8, 25), "No color in the clipboard");
        EXPECT_EQ(TimesPlayed(Sound::Buzz), 1);
    }
}

TEST(DroppedFile, IsOpenedAsFilesBothWouldOpenIt) {
    Session session(ThreeColors());
    const std::string bytes =
        Declaration("Rose", "1", "0.5", "0.5") + Declaration("Moss", "0.2", "0.4", "0.1");
    session.Directory.Write("dropped.dat", bytes);
    const std::string dropped = session.Directory.PathOf("dropped.dat");
    // R makes the working colour differ from every stored row, so the check on red below can tell
    // a kept colour from one loaded with the dropped file.
    const EditorRun run = session.Run({KeyStep("R"), DropStep(dropped)});
    ASSERT_TRUE(run.Outcome.ScriptRanOut);
    EXPECT_EQ(run.State->InputFileName, dropped);
    EXPECT_EQ(run.State->OutputFileName, dropped) << "saves go into the dropped file";
    EXPECT_EQ(ColorCount(*run.State), 2);
    EXPECT_EQ(run.State->CurrentIndex, 1);
    EXPECT_FLOAT_EQ(run.State->Color.Red, 0.81f) << "the working colour stays, as after Files, Both";
    EXPECT_EQ(run.State->MessageText, LoadedFileMessage(dropped));
    EXPECT_EQ(ShownWindowTitle(), Title(dropped + " 1/2"));

    // A second run from the start, now with a save after the drop. The first run wrote nothing, so
    // dropped.dat still holds just its two colours.
    const EditorRun saved = session.Run(
        Steps(KeyStep("R"), DropStep(dropped), KeyStep("S"), TypeSteps("Amber\r"), TypeSteps("warm\r")));
    // The line has no ";" because the dropped file has none. Its numbers are those of the working
    // colour kept through the drop, and the new row makes the title 3/3.
    EXPECT_EQ(session.Directory.Read("dropped.dat"),
              bytes + "#declare Amber = color red 0.81 green 0.50 blue 0.20 // warm QEN designed color\r\n");
    EXPECT_EQ(session.FileBytes(), ThreeColors());
    EXPECT_EQ(ShownWindowTitle(), Title(dropped + " 3/3"));
}

// A drop is no answer to a question: what cannot be opened or read as a
// colour file is refused, and the file, the table and the screen stay as
// they were.
TEST(DroppedFile, ThatCannotBeOpenedChangesNothingButSaysSo) {
    Session session(ThreeColors());
    // A pipe nobody writes to is a hard case: a plain open for reading would wait for a writer and
    // the test would hang. /dev/zero opens and never ends, so it has to be refused before it is
    // read as a file.
    ASSERT_EQ(mkdir(session.Directory.PathOf("folder").c_str(), 0755), 0);
    ASSERT_EQ(mkfifo(session.Directory.PathOf("fifo").c_str(), 0644), 0);
    const std::string colors = session.Directory.PathOf("colors.dat");
    // The same steps without the drop give the state to compare with: row 2, its red one step up.
    const EditorRun before = session.Run({KeyStep(DownArrow), KeyStep("R")});
    // The row of the screen is copied now, because the next Run draws over it.
    const std::string shownBefore = ScreenText(12, 1, 40);
    const struct {
        std::string Name;
        std::string Message;  // its start
    } drops[] = {
        {session.Directory.PathOf("folder"), "Can't open "},
        {session.Directory.PathOf("fifo"), "Can't open "},
        {"/dev/zero", "Can't open "},
        {session.Directory.PathOf("missing.dat"), "Can't open "},
        // A regular file whose first read fails (EIO).
        {"/proc/self/mem", "Can't read that file!"},
    };
    for (const auto& [name, start] : drops) {
        SCOPED_TRACE(name);
        const EditorRun run = session.Run({KeyStep(DownArrow), KeyStep("R"), DropStep(name)});
        ASSERT_TRUE(run.Outcome.ScriptRanOut) << "the editor waits for the next command";
        EXPECT_EQ(run.State->InputFileName, colors);
        EXPECT_EQ(run.State->OutputFileName, colors);
        EXPECT_EQ(ColorCount(*run.State), 3);
        EXPECT_EQ(run.State->CurrentIndex, 2);
        EXPECT_EQ(TableRow(run.State->Table, 2).Name, "Goldenrod");
        EXPECT_FLOAT_EQ(run.State->Color.Red, before.State->Color.Red) << "the working colour stays";
        EXPECT_EQ(ShownWindowTitle(), Title(colors + " 2/3"));
        // Only the start is compared, as the rest is the end of a path that differs between
        // machines. The length still has to stay within the 34 cells that are cleared.
        const std::string message = run.State->MessageText;
        EXPECT_TRUE(message.starts_with(start)) << message;
        EXPECT_LE(message.size(), 34u);
        EXPECT_EQ(TimesPlayed(Sound::Buzz), 1);
        EXPECT_NE(ScreenText(12, 1, 40), shownBefore) << "the message is shown";
        // A refused drop must not open the "Input file:" prompt that a wrong name typed under
        // Files leads to.
        EXPECT_EQ(ScreenText(12, 6, 11).find("Input file:"), std::string::npos);

        // One more Down shows that the table can still be used: from row 2 it reaches row 3, Sky.
        const EditorRun after =
            session.Run({KeyStep(DownArrow), KeyStep("R"), DropStep(name), KeyStep(DownArrow)});
        EXPECT_EQ(after.State->CurrentIndex, 3) << "and goes on from where it was";
        EXPECT_EQ(after.State->MessageText, "Sky");
    }
    EXPECT_EQ(session.FileBytes(), ThreeColors());
}

TEST(DroppedFile, WaitsForTheNextCommandWhileADialogRuns) {
    Session session(ThreeColors());
    session.Directory.Write("dropped.dat", Declaration("Rose", "1", "0.5", "0.5"));
    const std::string dropped = session.Directory.PathOf("dropped.dat");
    // The drop comes while the name is being asked for, and the letters after it must still land
    // in the entry.
    const EditorRun asking = session.Run(Steps(KeyStep("S"), DropStep(dropped), TypeSteps("Am")));
    EXPECT_EQ(ScreenText(12, 17, 2), "Am") << "the name entry goes on";
    // The order shows in the files: Amber goes into colors.dat, the output when the save began,
    // and the dropped file is loaded after that. A drop taken at once would have sent the line
    // into dropped.dat.
    const EditorRun after =
        session.Run(Steps(KeyStep("S"), DropStep(dropped), TypeSteps("Amber\r"), TypeSteps("warm\r")));
    EXPECT_EQ(after.State->InputFileName, dropped);
    EXPECT_NE(session.FileBytes().find("#declare Amber"), std::string::npos);
}

}  // namespace

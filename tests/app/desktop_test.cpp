// What the editor shares with the desktop, driven as a user does: the
// window's title, the clipboard, and a file dropped on the window.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "app/clipboard_color.h"
#include "app/loaded_message.h"
#include "tests/app/session.h"
#include "tests/support/keys.h"

namespace {

std::string Title(const std::string& files) { return "QEN - " + files; }

TEST(WindowTitle, NamesTheFileAndWhereSavesGoAfterEveryFilesAnswer) {
    Session session(ThreeColors(), "colors.dat");
    session.Directory.Write("second.dat", Declaration("Rose", "1", "0.5", "0.5"));
    const std::string colors = session.Directory.PathOf("colors.dat");
    const std::string second = session.Directory.PathOf("second.dat");
    const std::string other = session.Directory.PathOf("other.dat");
    struct Case {
        const char* Name;
        Script Steps;
        std::string Title;
    };
    const Case cases[] = {
        {"at the start", {}, Title(colors)},
        {"output elsewhere", Steps(KeyStep("F"), KeyStep("O"), TypeSteps(other + "\r")),
         Title(colors + " -> " + other)},
        {"input elsewhere", Steps(KeyStep("F"), KeyStep("I"), TypeSteps(second + "\r")),
         Title(second + " -> " + colors)},
        {"both", Steps(KeyStep("F"), KeyStep("B"), TypeSteps(second + "\r")), Title(second)},
        {"output back to the input",
         Steps(KeyStep("F"), KeyStep("O"), TypeSteps(other + "\r"), KeyStep("F"), KeyStep("O"),
               TypeSteps(colors + "\r")),
         Title(colors)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const EditorRun run = session.Run(c.Steps);
        ASSERT_TRUE(run.Outcome.ScriptRanOut);
        EXPECT_EQ(ShownWindowTitle(), c.Title);
    }
}

TEST(LoadedMessage, NamesTheFileWithinTheClearedWidth) {
    struct Case {
        const char* Name;
        std::string File;
        std::string Message;
    };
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
    const std::string expected = LoadedFileMessage(session.Directory.PathOf("SECOND.DAT"));
    EXPECT_EQ(run.State->MessageText, expected);
    EXPECT_EQ(ScreenText(12, 4, 34), expected) << "34 cells: the whole cleared width";
    EXPECT_EQ(TableRow(run.State->Table, 1).Name, "Rose");
}

TEST(Clipboard, CtrlCCopiesTheWorkingColour) {
    const Session session(ThreeColors());
    const EditorRun run = session.Run(Steps(KeyStep("R"), KeyStep(CtrlC)));
    EXPECT_EQ(ClipboardText(), "rgb <0.81, 0.50, 0.20>");
    EXPECT_EQ(run.State->MessageText, "Copied rgb <0.81, 0.50, 0.20>");
    EXPECT_EQ(ScreenText(12, 6, 29), "Copied rgb <0.81, 0.50, 0.20>");
}

TEST(Clipboard, CtrlVTakesAColourInHexOrAnyFormOfTheColourFiles) {
    struct Case {
        const char* Name;
        std::string Clipboard;
        EditColor Color;
        std::string Red;
    };
    const Case cases[] = {
        {"six digits", "#336699", {0.2f, 0.4f, 0.6f}, "Red: 0.20"},
        {"three digits stand twice", "#F80", {1.0f, 136.0f / 255.0f, 0.0f}, "Red: 1.00"},
        {"lower case, blanks and a line end around",
         "  #cc8033\r\n",
         {0.8f, 128.0f / 255.0f, 0.2f},
         "Red: 0.80"},
        {"black", "#000", {0.0f, 0.0f, 0.0f}, "Red: 0.00"},
        {"what Ctrl+C writes", "rgb <0.80, 0.50, 0.20>", {0.8f, 0.5f, 0.2f}, "Red: 0.80"},
        {"component words, one missing", "color green 0.6 red 0.3", {0.3f, 0.6f, 0.0f}, "Red: 0.30"},
        {"a whole declaration line",
         "#declare Gold = color rgb <0.8, 0.5, 0.2>; // warm\n",
         {0.8f, 0.5f, 0.2f},
         "Red: 0.80"},
        {"sRGB taken to linear", "srgb <1, 0.5, 0>", {1.0f, 0.21404114f, 0.0f}, "Red: 1.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Session session(ThreeColors());
        session.Setup.Clipboard = c.Clipboard;
        const EditorRun run = session.Run({KeyStep(CtrlV)});
        EXPECT_EQ(run.State->Color.Red, c.Color.Red);
        EXPECT_EQ(run.State->Color.Green, c.Color.Green);
        EXPECT_EQ(run.State->Color.Blue, c.Color.Blue);
        EXPECT_EQ(ScreenText(2, 3, 9, 4), c.Red) << "the read-out shows it at once";
        EXPECT_EQ(run.State->MessageText, "Color taken from the clipboard");
        EXPECT_EQ(TimesPlayed(Sound::Buzz), 0);
    }
}

TEST(Clipboard, CtrlVRefusesAnythingElseAndChangesNothing) {
    const char* const texts[] = {"",          "gold",          "#12345",    "#1234567",
                                 "#GG0000",   "336699",        "# 336699",  "#33 66 99",
                                 "White",     "0.5",           "<1, 0, 0>", "rgb <0.8, 0.5, 0.2> and more",
                                 "rgb <0.8,", "#declare X = 2"};
    for (const char* text : texts) {
        SCOPED_TRACE(testing::PrintToString(std::string(text)));
        Session session(ThreeColors());
        session.Setup.Clipboard = text;
        const EditorRun run = session.Run(Steps(KeyStep("R"), KeyStep(CtrlV)));
        EXPECT_FLOAT_EQ(run.State->Color.Red, 0.81f);
        EXPECT_FLOAT_EQ(run.State->Color.Green, 0.5f);
        EXPECT_EQ(run.State->MessageText, "No color in the clipboard");
        EXPECT_EQ(ScreenText(12, 8, 25), "No color in the clipboard");
        EXPECT_EQ(TimesPlayed(Sound::Buzz), 1);
    }
}

TEST(DroppedFile, IsLoadedAsFilesInputWouldLoadIt) {
    Session session(ThreeColors());
    session.Directory.Write(
        "dropped.dat", Declaration("Rose", "1", "0.5", "0.5") + Declaration("Moss", "0.2", "0.4", "0.1"));
    const std::string dropped = session.Directory.PathOf("dropped.dat");
    const EditorRun run = session.Run({KeyStep("R"), DropStep(dropped)});
    ASSERT_TRUE(run.Outcome.ScriptRanOut);
    EXPECT_EQ(run.State->InputFileName, dropped);
    EXPECT_EQ(run.State->OutputFileName, session.Directory.PathOf("colors.dat"))
        << "saves go where they went";
    EXPECT_EQ(run.State->ColorCount, 2);
    EXPECT_EQ(run.State->CurrentIndex, 1);
    EXPECT_FLOAT_EQ(run.State->Color.Red, 0.81f) << "the working colour stays, as after Files, Input";
    EXPECT_EQ(run.State->MessageText, LoadedFileMessage(dropped));
    EXPECT_EQ(ShownWindowTitle(), Title(dropped + " -> " + session.Directory.PathOf("colors.dat")));
    EXPECT_EQ(session.FileBytes(), ThreeColors());
}

// A drop is no answer to a question: what cannot be opened or read as a
// colour file is refused, and the file, the table and the screen stay as
// they were.
TEST(DroppedFile, ThatCannotBeOpenedChangesNothingButSaysSo) {
    Session session(ThreeColors());
    ASSERT_EQ(mkdir(session.Directory.PathOf("folder").c_str(), 0755), 0);
    ASSERT_EQ(mkfifo(session.Directory.PathOf("fifo").c_str(), 0644), 0);
    const std::string colors = session.Directory.PathOf("colors.dat");
    const EditorRun before = session.Run({KeyStep(DownArrow), KeyStep("R")});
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
        EXPECT_EQ(run.State->ColorCount, 3);
        EXPECT_EQ(run.State->CurrentIndex, 2);
        EXPECT_EQ(TableRow(run.State->Table, 2).Name, "Goldenrod");
        EXPECT_FLOAT_EQ(run.State->Color.Red, before.State->Color.Red) << "the working colour stays";
        EXPECT_EQ(ShownWindowTitle(), Title(colors));
        const std::string message = run.State->MessageText;
        EXPECT_TRUE(message.starts_with(start)) << message;
        EXPECT_LE(message.size(), 34u);
        EXPECT_EQ(TimesPlayed(Sound::Buzz), 1);
        EXPECT_NE(ScreenText(12, 1, 40), shownBefore) << "the message is shown";
        EXPECT_EQ(ScreenText(12, 6, 11).find("Input file:"), std::string::npos);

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
    const EditorRun asking = session.Run(Steps(KeyStep("S"), DropStep(dropped), TypeSteps("Am")));
    EXPECT_EQ(ScreenText(12, 17, 2), "Am") << "the name entry goes on";
    const EditorRun after =
        session.Run(Steps(KeyStep("S"), DropStep(dropped), TypeSteps("Amber\r"), TypeSteps("warm\r")));
    EXPECT_EQ(after.State->InputFileName, dropped);
    EXPECT_NE(session.FileBytes().find("#declare Amber"), std::string::npos);
}

}  // namespace

/*
 * Plays keys, typed text and clicks into the editor to test the dialogs that save a colour, choose
 * files and ask for a file at start-up. Each test builds a session on a file of its own, runs a
 * script, and then compares the bytes on disk, the state the editor was left in, and the screen
 * and sounds. Screen and sounds belong to the latest Run, so they are checked before the next one.
 * What a run wrote stays on disk, and a later Run of the same session starts from it. Scripts
 * often stop in the middle of a dialog to look at a prompt, or end in "+", which changes the step
 * size only if the editor is back at editing.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <limits>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "app/clipboard_color.h"
#include "app/find_command.h"
#include "app/loaded_message.h"
#include "colors/color_file_reader.h"
#include "colors/save_names.h"
#include "tests/app/session.h"
#include "tests/support/keys.h"

namespace {

// Base is row 1, so a run begins with red 0.8, green 0.5 and blue 0.2. Goldenrod is there for the
// clash tests, which type its first four letters.
const std::string BaseFile =
    Declaration("Base", "0.8", "0.5", "0.2") + Declaration("Goldenrod", "0.85", "0.65", "0.13");

// A file in the older style without ";" keeps it.
std::string SavedLine(const std::string& name, const std::string& numbers, const std::string& comment,
                      const std::string& end = "") {
    // The end mark goes between the numbers and the comment. With "Teal", BaseNumbers, "x" and ";"
    // the line is "#declare Teal = color red 0.80 green 0.50 blue 0.20; // x QEN designed color"
    // and a CR LF.
    return "#declare " + name + " = color " + numbers + end + " // " + comment + " QEN designed color\r\n";
}

// Base as a save writes it, with two decimals. It holds only while no component has been stepped;
// tests that press R first spell out 0.81 themselves.
const std::string BaseNumbers = "red 0.80 green 0.50 blue 0.20";

// This fits a save that goes straight through. If a clash question or a refusal comes after the
// name, the keys of the comment answer that instead, so tests of those cases write out their own
// steps.
Script Save(const std::string& name, const std::string& comment) {
    return Steps(KeyStep("S"), TypeSteps(name + "\r"), TypeSteps(comment + "\r"));
}

TEST(SaveDialog, SavesUnderANewNameAndShowsIt) {
    const Session session(BaseFile);
    // The new colour becomes row 3 of the table without the file being loaded again, and the
    // editor moves to it.
    const EditorRun run = session.Run(Save("Amber", "warm"));
    ASSERT_TRUE(run.Outcome.ScriptRanOut);
    EXPECT_EQ(session.FileBytes(), BaseFile + SavedLine("Amber", BaseNumbers, "warm"));
    EXPECT_EQ(run.State->MessageText, "Amber");
    EXPECT_EQ(ScreenText(12, 18, 5), "Amber");
    EXPECT_EQ(ColorCount(*run.State), 3);
    EXPECT_EQ(run.State->CurrentIndex, 3);
    EXPECT_EQ(TimesPlayed(Sound::Chirp), 1);
    EXPECT_EQ(TimesPlayed(Sound::Buzz), 0);
    // The save button is raised again.
    EXPECT_EQ(Video().Pixels[123 * 320 + 246], 15);
}

TEST(SaveDialog, PromptsStandWhereTheTypingGoes) {
    const Session session(BaseFile);
    // The script ends without Enter, so the prompt is still open when the screen is read. "Color
    // name:" fills columns 6 to 16 and the typing begins at 17; in the comment prompt it begins at
    // 21.
    session.Run(Steps(KeyStep("S"), TypeSteps("Go")));
    EXPECT_EQ(ScreenText(12, 6, 11), "Color name:");
    EXPECT_EQ(ScreenText(12, 17, 2), "Go");
    // The pixel at x 246, y 123 of a picture 320 wide lies on the Save button. It is 8 while the
    // button is down and 15 once it is up again.
    EXPECT_EQ(Video().Pixels[123 * 320 + 246], 8) << "Save pressed while it asks";
    session.Run(Steps(KeyStep("S"), TypeSteps("Amber\r"), TypeSteps("wa")));
    EXPECT_EQ(ScreenText(12, 12, 8), "Comment:");
    EXPECT_EQ(ScreenText(12, 21, 2), "wa");
}

// An answer to the clash question, and whether the save then goes on to ask for the comment.
struct ClashCase {
    std::string Answer;
    bool Saves;
};

TEST(SaveDialog, APrefixOfAStoredNameAsksFirst) {
    // "Gold" is the start of "Goldenrod", and that is enough for a clash. Of these answers y in
    // either case goes on; Enter takes the N that stands there, and any other key counts as no.
    const ClashCase cases[] = {{"y", true},    {"Y", true},  {"n", false},
                               {Enter, false}, {Esc, false}, {"x", false}};
    for (const ClashCase& c : cases) {
        SCOPED_TRACE("answer " + testing::PrintToString(c.Answer));
        const Session session(BaseFile);
        // Stop at the question to see it.
        session.Run(Steps(KeyStep("S"), TypeSteps("Gold\r")));
        EXPECT_EQ(ScreenText(12, 8, 23), "Name already exits. OK?");
        // The question covers columns 8 to 30, a blank follows, and the N that Enter would accept
        // stands at 32.
        EXPECT_EQ(ScreenText(12, 32, 1), "N");
        EXPECT_EQ(TimesPlayed(Sound::Buzz), 1);

        // After a no there is no comment to type, so the "+" follows directly. A comment typed
        // anyway would be taken as commands.
        const EditorRun run = session.Run(Steps(KeyStep("S"), TypeSteps("Gold\r"), KeyStep(c.Answer),
                                                TypeSteps(c.Saves ? "warm\r" : ""), KeyStep("+")));
        ASSERT_TRUE(run.Outcome.ScriptRanOut);
        EXPECT_EQ(session.FileBytes(), BaseFile + (c.Saves ? SavedLine("Gold", BaseNumbers, "warm") : ""));
        // A no leaves the message line empty. The answer is reported by its code because Enter and
        // Esc cannot be printed.
        EXPECT_EQ(run.State->MessageText, c.Saves ? "Gold" : "") << int(c.Answer[0]);
        EXPECT_EQ(run.State->StepSize, 0.1f) << "the program goes on";
    }
}

TEST(SaveDialog, TheSameNameTwiceAsksTheSecondTime) {
    const Session session(BaseFile);
    // The second "Teal" clashes with the row the first save has just added, in the same run. After
    // the yes the line is added below the first, which is not replaced: 2 rows become 4.
    const EditorRun run = session.Run(
        Steps(Save("Teal", "a"), KeyStep("S"), TypeSteps("Teal\r"), KeyStep("y"), TypeSteps("b\r")));
    EXPECT_EQ(session.FileBytes(),
              BaseFile + SavedLine("Teal", BaseNumbers, "a") + SavedLine("Teal", BaseNumbers, "b"));
    EXPECT_EQ(TimesPlayed(Sound::Buzz), 1);
    EXPECT_EQ(ColorCount(*run.State), 4);
}

TEST(SaveDialog, AnEmptyNameWritesNothingAndBringsBackTheMessage) {
    // A name of blanks counts as empty. An empty key is the start of every name, so the clash
    // question still comes and is answered with y, yet nothing is written and the message from
    // before the save returns.
    for (const std::string& name : {std::string(""), std::string("   ")}) {
        SCOPED_TRACE("name '" + name + "'");
        const Session session(BaseFile);
        const EditorRun run =
            session.Run(Steps(KeyStep("S"), TypeSteps(name + "\r"), KeyStep("y"), TypeSteps("c\r")));
        EXPECT_EQ(session.FileBytes(), BaseFile);
        EXPECT_EQ(run.State->MessageText, "Base");
        EXPECT_EQ(ColorCount(*run.State), 2);
        EXPECT_EQ(TimesPlayed(Sound::Buzz), 1) << "the empty key matches row 1";
    }
}

TEST(SaveDialog, EscInTheEntryOnlyErases) {
    const Session session(BaseFile);
    // With text in the entry, Esc clears it and the prompt stays open; the test does it once in
    // the name and once in the comment. The text typed afterwards is what gets saved.
    const EditorRun run = session.Run(Steps(KeyStep("S"), TypeSteps("Bad"), KeyStep(Esc), TypeSteps("Teal\r"),
                                            TypeSteps("x"), KeyStep(Esc), TypeSteps("ok\r")));
    EXPECT_EQ(session.FileBytes(), BaseFile + SavedLine("Teal", BaseNumbers, "ok"));
    EXPECT_FALSE(run.Outcome.Ended);
}

// An empty name sends just the Enter, which makes the output name empty. The test of unwritable
// files relies on that.
Script ChooseOutput(const std::string& name) {
    return Steps(KeyStep("F"), KeyStep("O"), TypeSteps(name + "\r"));
}

TEST(SaveDialog, AMapOutputFileIsRefusedBeforeAnyQuestion) {
    const Session session(BaseFile);
    // The mixed case is on purpose: the ending is recognised as a map in any case of its letters.
    // S alone brings the refusal, before a name is asked for.
    const std::string map = session.Directory.PathOf("fire.Map");
    const EditorRun run = session.Run(Steps(ChooseOutput(map), KeyStep("S")));
    ASSERT_TRUE(run.Outcome.ScriptRanOut);
    EXPECT_EQ(run.State->MessageText, "Can't save into a map file!");
    EXPECT_EQ(ScreenText(12, 8, 27), "Can't save into a map file!");
    EXPECT_EQ(TimesPlayed(Sound::Buzz), 1);
    EXPECT_FALSE(session.Directory.Exists("fire.Map"));
}

TEST(SaveDialog, AnUnwritableOutputFileKeepsTheWorkAndSaysSo) {
    // Two ways for the write to fail: a path through a directory that does not exist, and no name
    // at all.
    for (const std::string& output : {std::string("missing/out.dat"), std::string()}) {
        SCOPED_TRACE("output '" + output + "'");
        const Session session(BaseFile);
        // The empty name must reach the editor empty. PathOf would turn it into a path.
        const std::string name = output.empty() ? "" : session.Directory.PathOf(output);
        const EditorRun run =
            session.Run(Steps(KeyStep("R"), ChooseOutput(name), Save("Teal", "c"), KeyStep("+")));
        ASSERT_TRUE(run.Outcome.ScriptRanOut) << "the editor goes on";
        EXPECT_EQ(run.State->OutputFileName, name);
        EXPECT_EQ(run.State->MessageText, "Can't write to output file!");
        // The row is added to the table only when the line has been written, so a failed save
        // leaves 2 rows and the stepped red of 0.81.
        EXPECT_EQ(ColorCount(*run.State), 2);
        EXPECT_FLOAT_EQ(run.State->Color.Red, 0.81f);
        EXPECT_EQ(TimesPlayed(Sound::Buzz), 1);
        EXPECT_EQ(session.FileBytes(), BaseFile);
    }
}

// The ray tracer reads on past a byte 26 (a blank to it): nothing after it is
// cut, and the line goes after the file's last byte.
TEST(SaveDialog, AByteTwentySixStaysAndTheLineGoesAfterTheLastByte) {
    // Its ";" matters: when this colour is read as the last one of the file, the saved line has to
    // end in the same style.
    const std::string hidden = "#declare Hidden = rgb <0, 1, 0>;\r\n";
    // In the first two cases the file ends in CR LF and the line can follow directly. In the third
    // the last byte is the 26 itself, so a CR LF goes in first to start a new line. Only the first
    // has a ";" colour at its end.
    const struct {
        const char* Label;
        std::string Bytes;
        std::string LineEnd;    // what goes before the saved line
        std::string Semicolon;  // the style of the file's last colour
    } cases[] = {
        {"a byte 26 near the end", BaseFile + "\x1a" + hidden, "", ";"},
        {"a byte 26 long before the end", BaseFile + "\x1a" + std::string(200, '-') + "\r\n", "", ""},
        {"a byte 26 as the last byte", BaseFile + "\x1a", "\r\n", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Label);
        const Session session(c.Bytes);
        const EditorRun run = session.Run(Steps(KeyStep("R"), Save("Teal", "c")));
        ASSERT_TRUE(run.Outcome.ScriptRanOut) << "the editor goes on";
        EXPECT_EQ(run.State->MessageText, "Teal");
        EXPECT_EQ(TimesPlayed(Sound::Chirp), 1);
        EXPECT_EQ(session.FileBytes(),
                  c.Bytes + c.LineEnd + SavedLine("Teal", "red 0.81 green 0.50 blue 0.20", "c", c.Semicolon));
        // This run loads the file as just saved. Up from row 1 goes round to the last row, which
        // must be Teal.
        const EditorRun reloaded = session.Run(Steps(KeyStep(UpArrow)));
        EXPECT_EQ(reloaded.State->MessageText, "Teal") << "the last colour is the saved one";
    }
}

// A line saved into an unclosed comment or macro would never be read: what
// a macro body declares runs only where the macro is called.
TEST(SaveDialog, AFileEndingInsideACommentOrAMacroRefusesTheSave) {
    const std::string comment = "File ends inside a comment!";
    const std::string macro = "File ends inside a macro!";
    const struct {
        const char* Label;
        std::string Bytes;
        std::string Refusal;  // empty: saved
    } cases[] = {
        {"an unclosed comment at the end", BaseFile + "/* to do:\r\n#declare Later = rgb 1;\r\n", comment},
        {"an unclosed comment without a line end", BaseFile + "/* old", comment},
        {"a closed comment", BaseFile + "/* done */\r\n", ""},
        {"a comment opener inside a line comment", BaseFile + "// see /* here\r\n", ""},
        {"a comment opener inside a string", BaseFile + "#declare S = \"/*\";\r\n", ""},
        {"a nested comment closed once only", BaseFile + "/* a /* b */\r\n", comment},
        {"a nested comment closed twice", BaseFile + "/* a /* b */ c */\r\n", ""},
        {"an unclosed macro", BaseFile + "#macro Tint(A)\r\n  rgb A\r\n", macro},
        {"a macro whose #if is closed but not the macro",
         BaseFile + "#macro Tint(A)\r\n#if (A) rgb A #end\r\n", macro},
        {"a closed macro", BaseFile + "#macro Tint(A)\r\n  rgb A\r\n#end\r\n", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Label);
        const Session session(c.Bytes);
        const EditorRun run = session.Run(Steps(KeyStep("R"), Save("Teal", "c")));
        ASSERT_TRUE(run.Outcome.ScriptRanOut) << "the editor goes on";
        if (!c.Refusal.empty()) {
            EXPECT_EQ(run.State->MessageText, c.Refusal);
            EXPECT_EQ(TimesPlayed(Sound::Buzz), 1);
            EXPECT_FLOAT_EQ(run.State->Color.Red, 0.81f) << "the working colour is kept";
            // Still the two rows of BaseFile: the declaration of Later inside the open comment is
            // not read as a colour, and the refused save adds none.
            EXPECT_EQ(ColorCount(*run.State), 2);
            EXPECT_EQ(session.FileBytes(), c.Bytes);
        } else {
            EXPECT_EQ(run.State->MessageText, "Teal");
            EXPECT_EQ(TimesPlayed(Sound::Chirp), 1);
            // That something was written is enough here; the exact bytes of a save are checked in
            // the other tests.
            EXPECT_NE(session.FileBytes(), c.Bytes);
        }
    }
}

// The ray tracer refuses to declare a name the file uses for a macro.
TEST(SaveDialog, TheNameOfAMacroOfTheFileIsRefused) {
    // Shade stands under an #ifdef and has a blank before its bracket. It is refused all the same,
    // so the names are gathered from the text without asking whether the branch would run.
    const std::string macros = BaseFile +
                               "#macro Tint(A) rgb A #end\r\n"
                               "#ifdef (Never)\r\n  #macro Shade (B, C) rgb B * C #end\r\n#end\r\n";
    for (const char* name : {"Tint", "Shade"}) {
        SCOPED_TRACE(name);
        const Session session(macros);
        // Kept as a script because the second run needs the same keys again before it goes on past
        // the refusal.
        const Script refused = Steps(KeyStep("R"), KeyStep("S"), TypeSteps(std::string(name) + "\r"));
        EditorRun run = session.Run(refused);
        ASSERT_TRUE(run.Outcome.ScriptRanOut);
        EXPECT_EQ(ScreenText(12, 4, 33), "That name is a macro in the file.");
        EXPECT_EQ(TimesPlayed(Sound::Buzz), 1);
        // Esc at the message drops the save as a whole, so the "+" is a command again.
        run = session.Run(Steps(refused, KeyStep(Esc), KeyStep("+")));
        ASSERT_TRUE(run.Outcome.ScriptRanOut);
        EXPECT_EQ(session.FileBytes(), macros);
        EXPECT_FLOAT_EQ(run.State->Color.Red, 0.81f) << "the working colour is kept";
        EXPECT_EQ(run.State->StepSize, 0.1f) << "back at editing";
    }
    // Names are told apart by case, and another file's macros do not count.
    const Session session(macros);
    session.Directory.Write("other.dat", BaseFile);
    // Both saves happen in one run. TINT is by then a row of the table, and Tint still saves
    // without a clash question, so that check goes by case as well. The macros that count are
    // those of the file written to, not of the one loaded.
    const EditorRun run = session.Run(
        Steps(Save("TINT", "c"), ChooseOutput(session.Directory.PathOf("other.dat")), Save("Tint", "c")));
    EXPECT_EQ(session.FileBytes(), macros + SavedLine("TINT", BaseNumbers, "c"));
    EXPECT_EQ(session.Directory.Read("other.dat"), BaseFile + SavedLine("Tint", BaseNumbers, "c"));
}

TEST(SaveDialog, ALinkToAColourFileSavesIntoThatFile) {
    const Session session(BaseFile);
    // The target is relative and is looked up from the directory the link is in, so it means the
    // session's own colors.dat.
    ASSERT_EQ(symlink("colors.dat", session.Directory.PathOf("link.dat").c_str()), 0);
    const EditorRun run =
        session.Run(Steps(ChooseOutput(session.Directory.PathOf("link.dat")), Save("Teal", "c")));
    EXPECT_EQ(run.State->MessageText, "Teal");
    EXPECT_EQ(session.FileBytes(), BaseFile + SavedLine("Teal", BaseNumbers, "c"));
    struct stat status {};
    // lstat looks at the link itself, where stat would follow it. A save that put a new file in
    // the link's place would fail here and leave colors.dat without the line.
    ASSERT_EQ(lstat(session.Directory.PathOf("link.dat").c_str(), &status), 0);
    EXPECT_TRUE(S_ISLNK(status.st_mode)) << "the link stays a link";
}

TEST(SaveDialog, AHundredThousandColoursStepSaveAndLoadAgain) {
    std::string many;
    // The blue of each row is its number's last digit in tenths, so the saved numbers tell which
    // row they came from.
    for (int i = 1; i <= 100000; ++i)
        many += Declaration("C" + std::to_string(i), "0.8", "0.5", "0." + std::to_string(i % 10));
    Session session(many);
    // Up goes from row 1 to row 100000 and then to 99999, whose last digit gives the blue of 0.90
    // expected below. The save adds row 100001 and moves there, and Down then goes round to row 1.
    const EditorRun run =
        session.Run(Steps(KeyStep(UpArrow), KeyStep(UpArrow), Save("Teal", "last"), KeyStep(DownArrow)));
    ASSERT_TRUE(run.Outcome.ScriptRanOut);
    EXPECT_EQ(session.FileBytes(), many + SavedLine("Teal", "red 0.80 green 0.50 blue 0.90", "last"));
    EXPECT_EQ(ColorCount(*run.State), 100001);
    EXPECT_EQ(run.State->CurrentIndex, 1) << "Down after the last row goes round to the first";
    EXPECT_EQ(ScreenText(12, 20, 2), "C1");

    // Loading the saved file through the dialog must give the same count, with Teal as the last
    // row.
    const EditorRun again =
        session.Run(Steps(KeyStep("F"), KeyStep("I"),
                          TypeSteps(session.Directory.PathOf("colors.dat") + "\r"), KeyStep(UpArrow)));
    EXPECT_EQ(ColorCount(*again.State), 100001);
    EXPECT_EQ(again.State->MessageText, "Teal");
}

TEST(SaveDialog, NamesTheRayTracerCannotUseAreRefused) {
    // The cases cover three kinds of refusal: a character outside the allowed ones, a digit in
    // front, and a reserved word. "RGB" is refused like "rgb", so case makes no difference to the
    // reserved words, though it does to names and macros.
    const struct {
        const char* Label;
        std::string Typed;
        std::string Message;
    } cases[] = {
        {"a sign", "Deep-Blue", "Use only A-Z, a-z, 0-9 and _."},
        {"an equals sign", "A=B", "Use only A-Z, a-z, 0-9 and _."},
        {"a letter from beyond ASCII", "Gr\x81n", "Use only A-Z, a-z, 0-9 and _."},
        {"a leading digit", "2Tone", "A name can't begin with a digit."},
        {"a colour word", "red", "That name is a reserved word."},
        {"a colour word in capitals", "RGB", "That name is a reserved word."},
        {"a directive word", "declare", "That name is a reserved word."},
        {"a word of the scene", "clock", "That name is a reserved word."},
        {"a transformation", "scale", "That name is a reserved word."},
        {"a shape", "cylinder", "That name is a reserved word."},
        {"a camera word", "location", "That name is a reserved word."},
        {"a function", "floor", "That name is a reserved word."},
        {"a built-in vector", "up", "That name is a reserved word."},
        {"a word of a newer version", "tau", "That name is a reserved word."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Label);
        const Session session(BaseFile);
        // R before the save gives both the message "Increasing Red" and the red of 0.81, which
        // have to be back when the save is left.
        const Script refused = Steps(KeyStep("R"), KeyStep("S"), TypeSteps(c.Typed + "\r"));
        const EditorRun run = session.Run(refused);
        ASSERT_TRUE(run.Outcome.ScriptRanOut);
        EXPECT_EQ(MessageShown(c.Message), c.Message);
        EXPECT_EQ(TimesPlayed(Sound::Buzz), 1);
        EXPECT_EQ(TimesPlayed(Sound::Chirp), 0);

        // Any key then asks again, with the name as typed ready to correct;
        // Esc there ends the save and editing goes on.
        const EditorRun asked = session.Run(Steps(refused, KeyStep("x")));
        EXPECT_EQ(ScreenText(12, 6, 11), "Color name:");
        EXPECT_EQ(ScreenText(12, 17, int(c.Typed.size())), c.Typed);
        const EditorRun left = session.Run(Steps(refused, KeyStep("x"), KeyStep(Esc), KeyStep("+")));
        ASSERT_TRUE(left.Outcome.ScriptRanOut);
        EXPECT_EQ(session.FileBytes(), BaseFile);
        EXPECT_EQ(left.State->MessageText, "Increasing Red") << "the message from before the save";
        EXPECT_EQ(ColorCount(*left.State), 2);
        EXPECT_FLOAT_EQ(left.State->Color.Red, 0.81f) << "the working colour is kept";
        EXPECT_EQ(left.State->StepSize, 0.1f) << "back at editing";
        // Asking again with the name filled in makes no sound; only the refusal does.
        EXPECT_EQ(TimesPlayed(Sound::Buzz), 1);
    }
}

TEST(SaveDialog, ARefusedNameIsCorrectedInPlaceOrTheSaveLeftByEsc) {
    // After "Deep-Blue" the cursor stands at its end. Four times Left puts it in front of "Blue",
    // where Backspace takes the "-"; Home and four times Right stop before the "-", where Delete
    // takes it. At the message Enter only leads back to the entry, and the next Enter gives the
    // name again. So Enter four times after the first refusal means two more, 3 buzzes in all.
    const struct {
        const char* Label;
        Script After;       // the keys after the refusal of "Deep-Blue"
        std::string Saved;  // empty: nothing saved
        // One for each refusal, counting the first.
        int Buzzes;
    } cases[] = {
        {"corrected in the entry",
         Steps(KeyStep(Enter), KeyStep(LeftArrow), KeyStep(LeftArrow), KeyStep(LeftArrow), KeyStep(LeftArrow),
               KeyStep(Backspace), KeyStep(Enter), TypeSteps("c\r")),
         "DeepBlue", 1},
        {"refused as often as it is given",
         Steps(KeyStep(Enter), KeyStep(Enter), KeyStep(Enter), KeyStep(Enter), KeyStep(Esc), KeyStep("+")),
         "", 3},
        {"refused again, then corrected",
         Steps(KeyStep(Enter), KeyStep(Enter), KeyStep(Enter), KeyStep(Home), KeyStep(RightArrow),
               KeyStep(RightArrow), KeyStep(RightArrow), KeyStep(RightArrow), KeyStep(Delete), KeyStep(Enter),
               TypeSteps("c\r")),
         "DeepBlue", 2},
        {"Esc at the message", Steps(KeyStep(Esc), KeyStep("+")), "", 1},
        {"the wheel at the message is no key", Steps(KeyStep(WheelDown), KeyStep(Esc), KeyStep("+")), "", 1},
        {"Esc in the entry over the name", Steps(KeyStep(Enter), KeyStep(Esc), KeyStep("+")), "", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Label);
        const Session session(BaseFile);
        // The first refusal belongs to every case. In the entry that follows, Esc leaves the save
        // at once although the name stands there, unlike Esc over text typed into a new entry,
        // which only clears it.
        const EditorRun run = session.Run(Steps(KeyStep("S"), TypeSteps("Deep-Blue\r"), c.After));
        ASSERT_TRUE(run.Outcome.ScriptRanOut);
        EXPECT_EQ(TimesPlayed(Sound::Buzz), c.Buzzes) << ToneText();
        if (c.Saved.empty()) {
            EXPECT_EQ(session.FileBytes(), BaseFile);
            EXPECT_EQ(run.State->MessageText, "Base");
            EXPECT_EQ(run.State->StepSize, 0.1f) << "back at editing";
        } else {
            EXPECT_EQ(session.FileBytes(), BaseFile + SavedLine(c.Saved, BaseNumbers, "c"));
            EXPECT_EQ(run.State->MessageText, c.Saved);
        }
    }
}

TEST(SaveDialog, BlanksInsideANameBecomeUnderscores) {
    // Sea_green is row 3, so that the typed name clashes after its blanks are dealt with: those at
    // the ends go, the inner one becomes "_". Without that the names would differ and no question
    // would come.
    const Session session(BaseFile + Declaration("Sea_green", "0.2", "0.6", "0.5"));
    const EditorRun run =
        session.Run(Steps(KeyStep("S"), TypeSteps("  Sea green \r"), KeyStep("y"), TypeSteps("c\r")));
    EXPECT_EQ(TimesPlayed(Sound::Buzz), 1) << "the clash question compares the name as saved";
    EXPECT_EQ(session.FileBytes(), BaseFile + Declaration("Sea_green", "0.2", "0.6", "0.5") +
                                       SavedLine("Sea_green", BaseNumbers, "c"));
    EXPECT_EQ(run.State->MessageText, "Sea_green");
    EXPECT_EQ(TableRow(run.State->Table, 4).Name, "Sea_green");
}

TEST(SaveDialog, ANewFileOrOneInTheNewerStyleGetsTheSemicolon) {
    // The file's one colour ends in ";", and the saved line follows it. The numbers are written in
    // the word form with two decimals although the file uses rgb.
    const std::string newer = "#declare Aero = rgb <0.49, 0.73, 0.91>;\r\n";
    const Session session(newer);
    session.Run(Save("Teal", "x"));
    EXPECT_EQ(session.FileBytes(), newer + SavedLine("Teal", "red 0.49 green 0.73 blue 0.91", "x", ";"));
}

// ---- Files -------------------------------------------------------------------

const std::string OtherFile =
    Declaration("Moss", "0.2", "0.4", "0.1") + Declaration("Fern", "0.3", "0.5", "0.2");

TEST(FilesDialog, InputLoadsAnotherFileAndKeepsTheWorkingColour) {
    Session session(BaseFile);
    session.Directory.Write("other.dat", OtherFile);
    const std::string other = session.Directory.PathOf("other.dat");
    const EditorRun run =
        session.Run(Steps(KeyStep("R"), KeyStep("F"), KeyStep("i"), TypeSteps(other + "\r")));
    ASSERT_TRUE(run.Outcome.ScriptRanOut);
    EXPECT_EQ(run.State->InputFileName, other);
    EXPECT_EQ(ColorCount(*run.State), 2);
    EXPECT_EQ(run.State->CurrentIndex, 1);
    EXPECT_EQ(TableRow(run.State->Table, 1).Name, "Moss");
    EXPECT_FLOAT_EQ(run.State->Color.Red, 0.81f);
    EXPECT_EQ(run.State->MessageText, LoadedFileMessage(other))
        << "the file loaded, in place of an empty line";
    // Input changes only where colours come from; saves still go into the first file.
    EXPECT_EQ(run.State->OutputFileName, session.Directory.PathOf("colors.dat"));
}

// Nothing of the longer file is left to reach: not by moving, finding,
// the title's count, nor the row a save takes.
TEST(FilesDialog, AShorterFileAfterALongerOneHoldsOnlyItsOwnColours) {
    std::string ten;
    for (int n = 1; n <= 10; ++n) ten += Declaration("C" + std::to_string(n), "0.1", "0.2", "0.3");
    Session session(ten);
    session.Directory.Write("three.dat", OtherFile + Declaration("Teal", "0.0", "0.5", "0.5"));
    const std::string three = session.Directory.PathOf("three.dat");
    // Input leaves the output at colors.dat, so each of these titles has the " -> " part. Only the
    // row and the count vary.
    const auto title = [&](int row, int count) {
        return "QEN - " + three + " " + std::to_string(row) + "/" + std::to_string(count) + " -> " +
               session.Directory.PathOf("colors.dat") + " - as written";
    };
    // End first puts the editor on row 10, a row the shorter file does not have. The load has to
    // go back to row 1, or the row would point past the end of the table.
    const Script load = Steps(KeyStep(End), KeyStep("F"), KeyStep("I"), TypeSteps(three + "\r"));
    // Down and Up go round at the ends, now at 3 and no longer at 10, while PgDn stops at the last
    // row. The find for C4 fails and leaves the row at 1.
    const struct {
        const char* Name;
        Script Keys;
        int Row;
        std::string Message;
    } cases[] = {
        {"End", {KeyStep(End)}, 3, "Teal"},
        {"Down from the last goes round", {KeyStep(End), KeyStep(DownArrow)}, 1, "Moss"},
        {"Up from the first goes round", {KeyStep(UpArrow)}, 3, "Teal"},
        {"PgDn stops at the last", {KeyStep(PageDown)}, 3, "Teal"},
        {"a name of the longer file is not found", Steps(KeyStep(CtrlF), TypeSteps("C4\r")), 1, "Not found: C4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const EditorRun run = session.Run(Steps(load, c.Keys));
        ASSERT_TRUE(run.Outcome.ScriptRanOut);
        EXPECT_EQ(ColorCount(*run.State), 3);
        EXPECT_EQ(run.State->CurrentIndex, c.Row);
        EXPECT_EQ(run.State->MessageText, c.Message);
        EXPECT_EQ(ShownWindowTitle(), title(c.Row, 3));
    }
    // The saved colour becomes row 4 of the table on show, although its line goes into colors.dat,
    // the output.
    const EditorRun saved = session.Run(Steps(load, Save("Amber", "warm")));
    EXPECT_EQ(ColorCount(*saved.State), 4);
    EXPECT_EQ(saved.State->CurrentIndex, 4);
    EXPECT_EQ(TableRow(saved.State->Table, 4).Name, "Amber");
    EXPECT_EQ(ShownWindowTitle(), title(4, 4));
}

TEST(FilesDialog, InputOfAFileWithUnreadableColoursSaysSoInsteadOfNothing) {
    Session session(BaseFile);
    std::string odd = Declaration("Moss", "0.2", "0.4", "0.1");
    // NotHere is declared nowhere in the file, so these three lines give no colour. They are
    // counted, and the count takes the place of the usual "Loaded" message.
    for (int i = 1; i <= 3; ++i) odd += "#declare Odd" + std::to_string(i) + " = color NotHere;\r\n";
    session.Directory.Write("odd.dat", odd);
    const EditorRun run =
        session.Run(Steps(KeyStep("F"), KeyStep("I"), TypeSteps(session.Directory.PathOf("odd.dat") + "\r")));
    EXPECT_EQ(ColorCount(*run.State), 1);
    EXPECT_EQ(run.State->MessageText, "3 colors could not be read.");
    EXPECT_EQ(ScreenText(12, 8, 27), "3 colors could not be read.");
}

TEST(FilesDialog, InputAsksAgainUntilANameOpens) {
    Session session(BaseFile);
    session.Directory.Write("other.dat", OtherFile);
    // Two answers that do not open, a missing file and an empty line, each bring the prompt back.
    const Script tries = Steps(KeyStep("F"), KeyStep("I"),
                               TypeSteps(session.Directory.PathOf("nope.dat") + "\r"), TypeSteps("\r"));
    const EditorRun waiting = session.Run(tries);
    EXPECT_EQ(ScreenText(12, 6, 11), "Input file:");
    // By now the old table is empty, so until a name opens there are no colours to go back to.
    EXPECT_EQ(ColorCount(*waiting.State), 0);
    const EditorRun run = session.Run(Steps(tries, TypeSteps(session.Directory.PathOf("other.dat") + "\r")));
    EXPECT_EQ(ColorCount(*run.State), 2);
    EXPECT_EQ(TableRow(run.State->Table, 2).Name, "Fern");
}

TEST(FilesDialog, EscAtTheInputPromptEndsThroughTheExitBox) {
    const Session session(BaseFile);
    // The first Esc clears the "ab" and the second, in the empty entry, ends the program with
    // status 0. It does not go back to editing.
    const EditorRun run =
        session.Run(Steps(KeyStep("F"), KeyStep("I"), TypeSteps("ab"), KeyStep(Esc), KeyStep(Esc)));
    ASSERT_TRUE(run.Outcome.Ended);
    EXPECT_EQ(run.Outcome.ExitStatus, 0);
    EXPECT_NE(TextScreenLine(9).find("Thank you for using"), std::string::npos);
}

TEST(FilesDialog, OutputTakesTheNameAsTyped) {
    const Session session(BaseFile);
    // The blank in the name must survive, unlike one in a colour's name. The file does not exist
    // yet, so it begins with the saved line, and that line gets the ";" of a new file.
    const std::string out = session.Directory.PathOf("saved here.dat");
    const EditorRun run = session.Run(Steps(ChooseOutput(out), Save("Teal", "x")));
    EXPECT_EQ(run.State->OutputFileName, out);
    EXPECT_EQ(session.Directory.Read("saved here.dat"), SavedLine("Teal", BaseNumbers, "x", ";"));
    EXPECT_EQ(session.FileBytes(), BaseFile);
    EXPECT_EQ(ColorCount(*run.State), 3);
}

TEST(FilesDialog, EscOnAnEmptyOutputEntryKeepsTheOutputFile) {
    // In this entry Esc has two stages: it clears what is typed, and in an empty entry it leaves
    // with the output as it was. An empty line given with Enter is different and sets an empty
    // output name.
    const struct {
        const char* Label;
        Script Typed;
        std::string Output;  // relative to the scratch directory; empty: as it was
    } cases[] = {
        {"Esc at once", Steps(KeyStep(Esc)), ""},
        {"Esc erases, a second leaves", Steps(TypeSteps("x.dat"), KeyStep(Esc), KeyStep(Esc)), ""},
        {"Esc erases, then a name", Steps(TypeSteps("x.dat"), KeyStep(Esc), TypeSteps("y.dat\r")), "y.dat"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Label);
        const Session session(BaseFile);
        const EditorRun run = session.Run(Steps(KeyStep("F"), KeyStep("O"), c.Typed, KeyStep("+")));
        ASSERT_TRUE(run.Outcome.ScriptRanOut);
        EXPECT_EQ(run.State->StepSize, 0.1f) << "back at editing";
        if (c.Output.empty()) {
            EXPECT_EQ(run.State->OutputFileName, session.Directory.PathOf("colors.dat"));
            EXPECT_EQ(run.State->MessageText, "Base") << "as after a cancelled question";
        } else {
            EXPECT_EQ(run.State->OutputFileName, c.Output);
        }
    }
}

TEST(FilesDialog, BothLoadsAndSavesGoToTheLoadedFile) {
    Session session(BaseFile);
    session.Directory.Write("other.dat", OtherFile);
    const std::string other = session.Directory.PathOf("other.dat");
    // The saved numbers are those of Base and not of Moss, since the working colour outlives the
    // load. OtherFile has no ";", so the line has none either.
    const EditorRun run =
        session.Run(Steps(KeyStep("F"), KeyStep("B"), TypeSteps(other + "\r"), Save("Teal", "x")));
    EXPECT_EQ(run.State->OutputFileName, other);
    EXPECT_EQ(session.Directory.Read("other.dat"), OtherFile + SavedLine("Teal", BaseNumbers, "x"));
    EXPECT_EQ(session.FileBytes(), BaseFile);
}

TEST(FilesDialog, ByTheButtonAndItsQuestionSpots) {
    Session session(BaseFile);
    session.Directory.Write("other.dat", OtherFile);
    const std::string other = session.Directory.PathOf("other.dat");
    // [O]utput at driver 240..275, [B]oth at 435..470 on the question line.
    const EditorRun output =
        session.Run(Steps(ClickStep(99, 187), DriverClickStep(257, 90), TypeSteps("o.dat\r")));
    EXPECT_EQ(output.State->OutputFileName, "o.dat");
    const EditorRun both =
        session.Run(Steps(ClickStep(99, 187), DriverClickStep(450, 90), TypeSteps(other + "\r")));
    EXPECT_EQ(both.State->OutputFileName, other);
    EXPECT_EQ(ColorCount(*both.State), 2);
}

TEST(FilesDialog, ACancelChangesNothingAndTheProgramGoesOn) {
    // The "x" is none of the three letters the question offers, and it cancels just like Esc.
    for (const ScriptStep& cancel : {KeyStep(Esc), HoldStep(2, 300, 90, 1), KeyStep("x")}) {
        SCOPED_TRACE(StepName(cancel));
        const Session session(BaseFile);
        const EditorRun run = session.Run(Steps(KeyStep("F"), cancel, KeyStep("+")));
        ASSERT_TRUE(run.Outcome.ScriptRanOut);
        EXPECT_EQ(run.State->MessageText, "Base");
        EXPECT_EQ(run.State->StepSize, 0.1f);
        EXPECT_EQ(run.State->OutputFileName, session.Directory.PathOf("colors.dat"));
        EXPECT_EQ(ColorCount(*run.State), 2);
    }
}

// ---- The input-file prompt at start-up -----------------------------------------

TEST(InputFilePrompt, AMissingStartFileAsksForAnotherInColourEight) {
    Session session(BaseFile);
    // The command line takes the place of the session's usual start file. With an empty script the
    // run stops at the first prompt.
    session.Setup.CommandTail = session.Directory.PathOf("missing.dat");
    session.Run({});
    EXPECT_EQ(ScreenText(12, 6, 11, 8), "Input file:");
}

TEST(InputFilePrompt, AnEmptyAnswerAtStartUpShowsTheUsage) {
    Session session(BaseFile);
    session.Setup.CommandTail = session.Directory.PathOf("missing.dat");
    // At start-up an empty answer ends the program with status 1, whereas the same prompt under
    // Files just asks again.
    const EditorRun run = session.Run(TypeSteps("\r"));
    ASSERT_TRUE(run.Outcome.Ended);
    EXPECT_EQ(run.Outcome.ExitStatus, 1);
    EXPECT_EQ(TextScreenLine(1), "qen: no colour file to edit");
}

TEST(InputFilePrompt, EscAtStartUpEndsThroughTheExitBox) {
    Session session(BaseFile);
    session.Setup.CommandTail = session.Directory.PathOf("missing.dat");
    // Leaving by Esc is a normal end with status 0, unlike the empty answer above.
    const EditorRun run = session.Run({KeyStep(Esc)});
    ASSERT_TRUE(run.Outcome.Ended);
    EXPECT_EQ(run.Outcome.ExitStatus, 0);
    EXPECT_NE(TextScreenLine(9).find("Thank you for using"), std::string::npos);
}

TEST(InputFilePrompt, ANameThatOpensLoadsButSavesStillGoToTheStartName) {
    Session session(BaseFile);
    // start.dat does not exist, which brings up the prompt, yet it stays the output. The first
    // answer fails, the second loads two colours, and the save then creates start.dat with a
    // single line, in the style of a new file.
    session.Setup.CommandTail = session.Directory.PathOf("start.dat");
    const EditorRun run =
        session.Run(Steps(TypeSteps(session.Directory.PathOf("nope.dat") + "\r"),
                          TypeSteps(session.Directory.PathOf("colors.dat") + "\r"), Save("Teal", "x")));
    ASSERT_TRUE(run.Outcome.ScriptRanOut);
    EXPECT_EQ(ColorCount(*run.State), 3);
    EXPECT_EQ(session.Directory.Read("start.dat"), SavedLine("Teal", BaseNumbers, "x", ";"));
}

TEST(StartUp, AFileWithUnreadableColoursSaysSoInPlaceOfTheFirstName) {
    // One colour that can be read and one that cannot, for the singular form of the message.
    const Session session(Declaration("Moss", "0.2", "0.4", "0.1") + "#declare Odd = color NotHere;\r\n");
    const EditorRun run = session.Run({});
    EXPECT_EQ(ColorCount(*run.State), 1);
    EXPECT_EQ(ScreenText(12, 8, 26), "1 color could not be read.");
    // In a table of one row Down goes round to the same row, and still puts its name back in the
    // message line.
    const EditorRun stepped = session.Run(Steps(KeyStep(DownArrow)));
    EXPECT_EQ(ScreenText(12, 19, 4), "Moss") << "the next step shows the name again";
}

// Row 12 is cleared from column 4 to 37 between messages: a longer one would
// leave its ends standing.
TEST(Messages, EveryMessageTheEditorComposesFitsTheClearedPartOfRowTwelve) {
    // The texts written out here are copies, so a message changed or added in the editor has to be
    // changed or added here too. Those that hold a name or numbers are built by the editor's own
    // functions from inputs far too long to fit whole.
    std::vector<std::string> messages = {
        "Can't write to output file!",
        "Can't save into a map file!",
        "File ends inside a comment!",
        "File ends inside a macro!",
        "That name is a macro in the file.",
        "Output file is busy!",
        LoadFailureMessage(LoadOutcome::OutOfMemory),
        LoadFailureMessage(LoadOutcome::ReadFailed),
        FileMessage("Can't open ", "/a/very/long/folder/name/and/a/long/file/name.dat"),
        "No color in the clipboard",
        "Color taken from the clipboard",
        CopiedMessage(ColorClipboardText({0.8f, 0.5f, 0.2f})),
        CopiedMessage(ColorClipboardText({123456.0f, -98765.0f, 1e30f})),
        LoadedFileMessage("/a/very/long/folder/name/and/a/long/file/name.dat"),
        "Sorry: No colors found in file.",
        "Name already exits. OK?   ",
        "[I]nput or [O]utput or [B]oth?",
        NotFoundMessage(std::string(300, 'x')),
        "Nothing to undo",
        "Nothing to redo"};
    // A new kind of refusal is tested only if it is added to this list.
    for (NameCheck check : {NameCheck::BadCharacter, NameCheck::LeadingDigit, NameCheck::ReservedWord}) {
        messages.push_back(RefusalMessage(check));
    }
    // " colors could not be read." has 26 characters, so a count of 8 digits just fills the 34
    // cells. 99999999 is the last such count; from 100000000 on, the full wording would be too
    // long, and the function has to give something shorter.
    for (int count : {1, 2, 99999999, 100000000, std::numeric_limits<int>::max()}) {
        messages.push_back(UnreadableMessage(count));
    }
    for (const std::string& message : messages) {
        SCOPED_TRACE(message);
        EXPECT_FALSE(message.empty());
        // Columns 4 to 37 are 34 cells. The size is in bytes, which equals cells here because
        // every text in the list is plain ASCII.
        EXPECT_LE(message.size(), 34u) << message;
    }
}

}  // namespace

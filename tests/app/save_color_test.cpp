// Saving a colour: the declaration line, the append rules of the output
// file, what the table and the speaker get, and reading saved lines back.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

#include <string>
#include <vector>

#include "app/file_dialogs.h"
#include "app/save_color.h"
#include "colors/color_file_reader.h"
#include "colors/color_file_writer.h"
#include "platform/memory/memory_machine.h"
#include "platform/number_field.h"
#include "platform/sounds.h"
#include "platform/text_files.h"
#include "tests/support/editor_run.h"
#include "tests/support/scratch_directory.h"

namespace {

// What a save with the fixture's default colour and comment writes: two decimals, a semicolon and
// CR LF. The append tests compare whole files with it.
const std::string GoldLine =
    "#declare Gold = color red 0.80 green 0.50 blue 0.20; // warm QEN designed color\r\n";

// The same line for files of line feeds: the two bytes CR LF are cut off and a single LF is put
// on.
const std::string GoldLineLf = GoldLine.substr(0, GoldLine.size() - 2) + "\n";

TEST(DeclarationLine, PiecesFollowEachOtherDirectly) {
    EXPECT_EQ(DeclarationLine("Gold", {0.8f, 0.5f, 0.2f}, " // warm"), GoldLine);
    // The comment is copied as it is. Its last blank and the blank before QEN both stay, hence two
    // in a row.
    EXPECT_EQ(DeclarationLine("Gold", {0.8f, 0.5f, 0.2f}, " // "),
              "#declare Gold = color red 0.80 green 0.50 blue 0.20; //  QEN designed color\r\n");
    // Blanks before the name are dropped but those after it are kept, so "Gold " is followed by
    // the blank before "=" as well.
    EXPECT_EQ(DeclarationLine("  Gold ", {0.0f, 0.5f, 1.0f}, ""),
              "#declare Gold  = color red 0.00 green 0.50 blue 1.00; QEN designed color\r\n");
    // A value the field shows with "%" is written as a number the file can hold.
    EXPECT_EQ(DeclarationLine("X", {-0.25f, 12.5f, 0.995f}, " // a, b"),
              "#declare X = color red -.25 green 12.50 blue 1.00; // a, b QEN designed color\r\n");
    // The last argument leaves out the semicolon, as older files have it; without the argument the
    // line gets one. A million does not fit the field and is written as 1e+06.
    EXPECT_EQ(DeclarationLine("X", {-1.5f, 1e6f, 0.0f}, " // old", false),
              "#declare X = color red -1.50 green 1e+06 blue 0.00 // old QEN designed color\r\n");
}

class AppendColorTest : public testing::Test {
protected:
    std::unique_ptr<EditorState> State = NewEditorState();
    ScratchDirectory Scratch;

    // Starts each test with an empty tone log, so that tones found later come from the test's own
    // saves.
    void SetUp() override { ResetMachine(MachineSetup{}); }

    // The name is taken by value because AppendColor changes the string it is given. Tests can so
    // pass a literal and need not keep a variable for it.
    AppendOutcome Save(std::string name, float red = 0.8f, float green = 0.5f, float blue = 0.2f,
                       const std::string& comment = " // warm") {
        return AppendColor(*State, name, {red, green, blue}, comment);
    }

    // The editor holds that many colours, as after loading a file of them.
    void HoldColours(int count) {
        // The table is replaced before it is filled. Otherwise rows of an earlier, longer table
        // would remain behind the new ones.
        State->Table = ColorTable{};
        for (int row = 1; row <= count; ++row) StoreRow(State->Table, row, {"Row" + std::to_string(row), "1", "1", "1"});
    }
};

TEST_F(AppendColorTest, TheLineGoesAfterWhatTheFileKeeps) {
    // Bytes already in the file stay as they are. If the last line has no line end, one is added
    // before the declaration. Its kind follows the first line end of the file: "A\nB\r\n" gets LF
    // although its last line ends in CR LF. A carriage return alone does not count as a line end,
    // so "A\r" becomes "A\r\r\n" before the new line.
    const struct {
        const char* Label;
        bool Exists;
        std::string Before;
        std::string After;
    } cases[] = {
        {"missing file", false, "", GoldLine},
        {"empty file", true, "", GoldLine},
        {"ends with a line end", true, "A\r\n", "A\r\n" + GoldLine},
        // The line ends as the file's first line does: LF there, else CR LF.
        {"a file of line feeds", true, "A\nB\n", "A\nB\n" + GoldLineLf},
        {"line feeds, no final line end", true, "A\nB", "A\nB\n" + GoldLineLf},
        {"the first line end decides", true, "A\nB\r\n", "A\nB\r\n" + GoldLineLf},
        {"a file of CR LF", true, "A\r\nB\n", "A\r\nB\n" + GoldLine},
        {"no final line end", true, "A", "A\r\n" + GoldLine},
        {"ends with a carriage return", true, "A\r", "A\r\r\n" + GoldLine},
        // A byte 26 is a blank to the ray tracer: it stays, like every byte.
        {"byte 26 at the end", true, "A\r\n\x1a", "A\r\n\x1a\r\n" + GoldLine},
        {"byte 26 after text", true, "A\x1a", "A\x1a\r\n" + GoldLine},
        {"byte 26 alone", true, "\x1a", "\x1a\r\n" + GoldLine},
        {"text after byte 26", true,
         "A\r\n\x1a"
         "junk\x1a"
         "more\r\n",
         "A\r\n\x1a"
         "junk\x1a"
         "more\r\n" +
             GoldLine},
        {"byte 26 far from the end", true, "A\r\n\x1a" + std::string(300, 'y') + "\n",
         "A\r\n\x1a" + std::string(300, 'y') + "\n" + GoldLine},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Label);
        // The label serves as the file name too, so no case finds the file of another, and
        // "missing file" is really missing.
        std::string name = std::string(c.Label) + ".dat";
        if (c.Exists) {
            Scratch.Write(name, c.Before);
        }
        State->OutputFileName = Scratch.PathOf(name);
        // Each save adds a row to the table, so it is emptied again for the next case.
        HoldColours(0);
        EXPECT_EQ(Save("Gold"), AppendOutcome::Appended);
        EXPECT_EQ(Scratch.Read(name), c.After);
    }
}

TEST_F(AppendColorTest, TheSavedColourBecomesTheCurrentLastRow) {
    State->OutputFileName = Scratch.PathOf("out.dat");
    HoldColours(3);
    // The current row is neither the last nor the first, which shows that the new row goes to the
    // end and not behind the current one.
    State->CurrentIndex = 2;
    std::string name = "  Gold ";
    // Calls AppendColor itself, not the fixture's Save, because the change to the caller's own
    // string is checked next.
    EXPECT_EQ(AppendColor(*State, name, {0.8333333f, 1.0f, -0.25f}, " // c"), AppendOutcome::Appended);
    EXPECT_EQ(name, "Gold ");
    EXPECT_EQ(ColorCount(*State), 4);
    EXPECT_EQ(State->CurrentIndex, 4);
    const ColorRecord& row = TableRow(State->Table, 4);
    EXPECT_EQ(row.Name, "Gold ");
    // The table keeps more digits than the file: .8333333 here against 0.83 in the written line.
    // Working on from the row just saved therefore loses less than loading the file again.
    EXPECT_EQ(row.RedText, ".8333333");
    EXPECT_EQ(row.GreenText, "1");
    EXPECT_EQ(row.BlueText, "-.25");
    EXPECT_EQ(Scratch.Read("out.dat"),
              "#declare Gold  = color red 0.83 green 1.00 blue -.25; // c QEN designed color\r\n");

    EXPECT_EQ(Save("Gold"), AppendOutcome::Appended);
    EXPECT_EQ(ColorCount(*State), 5);
    // Row 4 is "Gold " and row 5 is "Gold". The search returns 4, so it takes the first match and
    // does not count the blank at the end.
    EXPECT_EQ(FindColorName(State->Table, ColorCount(*State), "Gold"), 4);
}

TEST_F(AppendColorTest, AnEmptyNameDoesNothing) {
    State->OutputFileName = Scratch.PathOf("out.dat");
    // A name of blanks has nothing left once they are dropped and is treated like no name.
    for (const char* name : {"", "   "}) {
        EXPECT_EQ(Save(name), AppendOutcome::EmptyName);
    }
    // The name is checked before the file is opened: not even an empty file is made, and no tone
    // sounds.
    EXPECT_FALSE(Scratch.Exists("out.dat"));
    EXPECT_EQ(ColorCount(*State), 0);
    EXPECT_TRUE(ToneLog().empty());
}

TEST_F(AppendColorTest, ALargeTableTakesOneMoreRow) {
    State->OutputFileName = Scratch.PathOf("out.dat");
    State->CurrentIndex = 17;
    // Storing row 100000 in an empty table makes it that long at once, so the save has to go to
    // row 100001. The current row 17 plays no part in where it goes.
    StoreRow(State->Table, 100000, {"Last", "1", "1", "1"});
    EXPECT_EQ(Save("Gold"), AppendOutcome::Appended);
    EXPECT_EQ(Scratch.Read("out.dat"), GoldLine);
    EXPECT_EQ(ColorCount(*State), 100001);
    EXPECT_EQ(State->CurrentIndex, 100001);
    EXPECT_EQ(TableRow(State->Table, 100000).Name, "Last");
    EXPECT_EQ(TableRow(State->Table, 100001).Name, "Gold");
}

TEST_F(AppendColorTest, SavingChirpsAndAFailedWriteBuzzes) {
    // Each sound is first played alone on a fresh machine to learn its tones. The saves are then
    // compared with these recordings, so the test holds no pitches or lengths of its own and stays
    // right if a sound is changed.
    ResetMachine(MachineSetup{});
    ChirpSound();
    const std::vector<ToneRecord> chirp = ToneLog();
    ResetMachine(MachineSetup{});
    BuzzSound();
    const std::vector<ToneRecord> buzz = ToneLog();
    ASSERT_FALSE(chirp.empty());
    ASSERT_FALSE(buzz.empty());

    // Two logs are the same if they have as many tones with equal pitch and length, in the same
    // order.
    auto same = [](const std::vector<ToneRecord>& a, const std::vector<ToneRecord>& b) {
        if (a.size() != b.size()) {
            return false;
        }
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (a[i].Hertz != b[i].Hertz || a[i].Ticks != b[i].Ticks) {
                return false;
            }
        }
        return true;
    };
    ResetMachine(MachineSetup{});
    State->OutputFileName = Scratch.PathOf("out.dat");
    Save("Gold");
    EXPECT_TRUE(same(ToneLog(), chirp));
    // Without this reset the log would still hold the chirp of the save before, and the buzz could
    // not match.
    ResetMachine(MachineSetup{});
    State->OutputFileName = Scratch.PathOf("no/such/dir.dat");
    Save("Gold");
    EXPECT_TRUE(same(ToneLog(), buzz));
}

TEST_F(AppendColorTest, AnOutputFileThatCannotBeWrittenChangesNothing) {
    Scratch.Write("keep.dat", "A\r\n");
    ASSERT_EQ(mkdir(Scratch.PathOf("folder").c_str(), 0755), 0);
    // Ways for a write to fail: no name, a name of blanks, a directory that does not exist, a
    // directory in place of a file, and a file used as a directory. The device /dev/full can be
    // opened but refuses the bytes, so there the failure comes at the write and not at the open.
    const std::string names[] = {"",
                                 "   ",
                                 Scratch.PathOf("no/such/dir.dat"),
                                 Scratch.PathOf("folder"),
                                 Scratch.PathOf("keep.dat/below"),
                                 "/dev/full"};
    for (const std::string& name : names) {
        SCOPED_TRACE("name '" + name + "'");
        State->OutputFileName = name;
        // The table is set up again for each name, so a row wrongly added in one case does not
        // show up as a failure of the next.
        HoldColours(2);
        State->CurrentIndex = 1;
        EXPECT_EQ(Save("Gold"), AppendOutcome::WriteFailed) << "name '" << name << "'";
        EXPECT_EQ(ColorCount(*State), 2);
        EXPECT_EQ(State->CurrentIndex, 1);
        // Besides the count, the table must not have grown: a third row stored before the write
        // failed would be seen here.
        EXPECT_LT(RowCount(State->Table), 3);
    }
    // The missing directory must not be created on the way to a failed save.
    EXPECT_FALSE(Scratch.Exists("no"));
    EXPECT_EQ(Scratch.Read("keep.dat"), "A\r\n");
}

// Runs the save in a child process set up by the given code, and returns the
// child's outcome (or -1 if the child could not be set up).
template <typename Prepare>
int SaveInChild(EditorState& state, Prepare prepare) {
    // User rights and file size limits hold for a whole process, and rights given up cannot be
    // taken back. They are changed in a child so that the tests after this one keep theirs.
    // Changes the child makes to the state are lost with it; the parent gets its exit code and
    // sees the files.
    pid_t child = fork();
    if (child == 0) {
        if (!prepare()) {
            // 100 is kept for a failed set-up, so no AppendOutcome may have that value. _exit
            // leaves out the exit handlers and does not flush the output buffers that the child
            // got as copies from the test program.
            _exit(100);
        }
        std::string name = "Gold";
        _exit(int(AppendColor(state, name, {0.8f, 0.5f, 0.2f}, " // warm")));
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child ended by a signal has no exit code to read and is reported as -1 too.
    if (!WIFEXITED(status) || WEXITSTATUS(status) == 100) {
        return -1;
    }
    return WEXITSTATUS(status);
}

// The scratch directory is opened to everyone and the file made read-only, so that the file's own
// permission is what refuses the write. The child gives up its group before its user: once it is
// no longer root, it may not change the group.
TEST_F(AppendColorTest, AReadOnlyFileIsLeftAsItWas) {
    Scratch.Write("locked.dat", "A\r\n");
    ASSERT_EQ(chmod(Scratch.Path().c_str(), 0755), 0);
    ASSERT_EQ(chmod(Scratch.PathOf("locked.dat").c_str(), 0444), 0);
    State->OutputFileName = Scratch.PathOf("locked.dat");
    // As root the permission bits would not count: the child drops to nobody.
    int outcome =
        SaveInChild(*State, [] { return geteuid() != 0 || (setgid(65534) == 0 && setuid(65534) == 0); });
    // A skip and not a failure: where the child cannot drop root, the permission bits would prove
    // nothing.
    if (outcome < 0) {
        GTEST_SKIP() << "cannot give up root rights here";
    }
    EXPECT_EQ(outcome, int(AppendOutcome::WriteFailed));
    EXPECT_EQ(Scratch.Read("locked.dat"), "A\r\n");
}

TEST_F(AppendColorTest, AWriteThatStopsPartWayIsUndone) {
    // Room is less than the length of the line in each case, so the write starts and then stops. A
    // file that was there must be cut back to its old bytes, and a new one must be removed.
    const struct {
        const char* Label;
        bool Exists;
        std::string Before;
        rlim_t Room;  // bytes the file may grow by before writes fail
    } cases[] = {
        {"existing file", true, std::string(1000, 'a') + "\r\n", 30},
        {"file ending in byte 26", true,
         "A\r\n\x1a"
         "tail",
         10},
        {"no final line end", true, "A", 1},
        {"new file", false, "", 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Label);
        std::string name = std::string(c.Label) + ".dat";
        if (c.Exists) {
            Scratch.Write(name, c.Before);
        }
        State->OutputFileName = Scratch.PathOf(name);
        // The limit is on the size of the whole file, not on the bytes added. For "A" with room 1
        // it is 2, so at most one byte of the added line end fits.
        rlim_t limit = c.Before.size() + c.Room;
        int outcome = SaveInChild(*State, [limit] {
            // The signal for passing the size limit ends a process by default. When it is ignored,
            // the write returns an error instead, and the save gets the chance to undo its part.
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit size{limit, limit};
            return setrlimit(RLIMIT_FSIZE, &size) == 0;
        });
        EXPECT_EQ(outcome, int(AppendOutcome::WriteFailed));
        // The new file must be gone again, not left empty.
        EXPECT_EQ(Scratch.Exists(name), c.Exists);
        EXPECT_EQ(Scratch.Read(name), c.Before);
    }
}

TEST_F(AppendColorTest, SavedLinesReadBackToTheSavedColours) {
    const struct {
        std::string Name;
        float Red, Green, Blue;
        std::string Comment;
        std::string NameReadBack;
    } saves[] = {
        {"Gold", 0.8f, 0.5f, 0.2f, " // warm", "Gold"},
        {"  Sky_blue", 0.3f, 0.6f, 1.0f, " // ", "Sky_blue"},
        {"Firered", 1.0f, 0.1f, 0.0f, " // red, green and blue", "Firered"},
        {"A_B", 0.005f, 0.995f, 0.125f, " // = color", "A_B"},
        {"greenish_blue", 0.8333333f, 0.333f, 0.666f, " // RED GREEN BLUE", "greenish_blue"},
        {"Mud", 0.0f, 1.0f, 0.42f, " // #declare X = color red 1", "Mud"},
        {"FIRED_BLUE_GREEN", 0.9f, 0.2f, 0.4f, " // caps lock /*", "FIRED_BLUE_GREEN"},
    };
    Scratch.Write("colors.dat", "#declare Old = color red 1\r\n");
    State->OutputFileName = Scratch.PathOf("colors.dat");
    for (const auto& s : saves) {
        SCOPED_TRACE(s.Name);
        // AppendColor changes the name it gets, so it works on a copy and the table of cases stays
        // as it is.
        std::string name = s.Name;
        ASSERT_EQ(AppendColor(*State, name, {s.Red, s.Green, s.Blue}, s.Comment), AppendOutcome::Appended);
    }
    State->InputFileName = State->OutputFileName;
    ReadColorFile(*State);
    // Old and the seven saves; a declaration read out of Mud's comment would make nine.
    ASSERT_EQ(ColorCount(*State), 8);
    for (int i = 0; i < 7; ++i) {
        const auto& s = saves[i];
        // Old is row 1, so save i, counted from 0, is row i + 2.
        const ColorRecord& row = TableRow(State->Table, i + 2);
        EXPECT_EQ(row.Name, s.NameReadBack);
        const float saved[] = {s.Red, s.Green, s.Blue};
        const std::string* texts[] = {&row.RedText, &row.GreenText, &row.BlueText};
        for (int k = 0; k < 3; ++k) {
            // After the load the table has the two decimals of the file and not the digits saved:
            // 0.8333333 reads back as 0.83. The expected text comes from the same field format.
            EXPECT_EQ(*texts[k], FormatField("#.##", saved[k])) << s.Name << " component " << k;
        }
    }
}

TEST_F(AppendColorTest, EachFileKeepsItsStyleAndReadsBackTheSavedColour) {
    // Semicolon tells which style the save must pick. Declarations at the top level of the file
    // decide it, even one of a plain number as in "Bi = 2". One inside a macro, a comment or a
    // string does not count: the macro's has no semicolon and the saved line still gets one, as it
    // does in an empty file.
    const struct {
        const char* Label;
        std::string Before;
        bool Semicolon;
    } files[] = {
        {"old keyword style",
         "#declare Old = color red 1 green 0.5\r\n"
         "#declare Older = color RED 0.10 GREEN 0.20 BLUE 0.30 // x QEN designed color\r\n",
         false},
        {"newer style", "#declare New = rgb <1, 0.5, 0>;\r\n#declare Mix = New * 0.5;\r\n", true},
        {"no line end at the end", "#declare Old = color red 1", false},
        {"empty", "", true},
        {"no colour, a float without ;", "#declare Bi = 2\r\n", false},
        {"a colour inside a macro only", "#macro M()\r\n#declare In = rgb 1\r\n#end\r\n", true},
        {"comments and strings",
         "/* #declare X = rgb 1 */ // #declare Y = rgb 1\r\n"
         "#declare S = \"#declare Z = rgb 1\";\r\n",
         true},
    };
    const float colours[][3] = {{0.8f, 0.5f, 0.2f}, {0.0f, 1.0f, 0.005f}, {0.125f, 0.333f, 0.994f}};
    for (const auto& f : files) {
        SCOPED_TRACE(f.Label);
        const std::string name = std::string(f.Label) + ".dat";
        Scratch.Write(name, f.Before);
        State->OutputFileName = Scratch.PathOf(name);
        State->InputFileName = State->OutputFileName;
        ReadColorFile(*State);
        // Taken after the load, as the files start with different numbers of colours; the saved
        // ones follow from row before + 1.
        const int before = ColorCount(*State);
        std::string lines;
        // Three saves in a row, so that the second and third, which find the editor's own line in
        // the file, are seen to keep the style as well.
        for (const auto& c : colours) {
            SCOPED_TRACE(testing::PrintToString(std::vector<float>(c, c + 3)));
            std::string saved = "Saved";
            ASSERT_EQ(AppendColor(*State, saved, {c[0], c[1], c[2]}, " // note"), AppendOutcome::Appended);
            // Expected lines are built from the name as AppendColor left it, the one that went
            // into the file.
            lines += DeclarationLine(saved, {c[0], c[1], c[2]}, " // note", f.Semicolon);
        }
        const std::string after = Scratch.Read(name);
        // Just the end is compared, because a file without a final line end gets one before the
        // first saved line.
        EXPECT_TRUE(after.ends_with(lines)) << after;
        ReadColorFile(*State);
        ASSERT_EQ(ColorCount(*State), before + 3);
        EXPECT_EQ(State->MessageText.find("could not"), std::string::npos);
        for (int n = 0; n < 3; ++n) {
            const ColorRecord& row = TableRow(State->Table, before + 1 + n);
            EXPECT_EQ(row.Name, "Saved");
            EXPECT_EQ(row.RedText, FormatField("#.##", colours[n][0]));
            EXPECT_EQ(row.GreenText, FormatField("#.##", colours[n][1]));
            EXPECT_EQ(row.BlueText, FormatField("#.##", colours[n][2]));
        }
    }
}

TEST_F(AppendColorTest, TheStyleIsReadFromTheFileAsItIsAtTheSave) {
    Scratch.Write("out.dat", "#declare A = rgb 1;\r\n");
    State->InputFileName = Scratch.PathOf("out.dat");
    State->OutputFileName = State->InputFileName;
    ReadColorFile(*State);
    // Another program rewrites the file in the older style meanwhile.
    Scratch.Write("out.dat", "#declare A = color red 1 green 1 blue 1\r\n");
    // The file had semicolons when it was loaded and has none now. The saved line must have none
    // either, so the style cannot be one remembered from the load.
    EXPECT_EQ(Save("Gold"), AppendOutcome::Appended);
    EXPECT_EQ(Scratch.Read("out.dat"), "#declare A = color red 1 green 1 blue 1\r\n" +
                                           DeclarationLine("Gold", {0.8f, 0.5f, 0.2f}, " // warm", false));
    // Back to the semicolon style and without a final line end: the next save must add CR LF first
    // and then the line with its semicolon.
    Scratch.Write("out.dat", "#declare A = rgb 1;");
    EXPECT_EQ(Save("Gold"), AppendOutcome::Appended);
    EXPECT_EQ(Scratch.Read("out.dat"), "#declare A = rgb 1;\r\n" + GoldLine);
}

}  // namespace

namespace {

// Plays the other program: mode "ab" writes behind the bytes already there. It returns void
// because ASSERT leaves the function with a plain return.
void AppendBytes(const std::string& path, const std::string& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "ab");
    ASSERT_NE(file, nullptr);
    ASSERT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), file), bytes.size());
    std::fclose(file);
}

// What another program appends after a load or a save is read (and only
// that: the rest is known); a file rewritten meanwhile is read anew.
TEST_F(AppendColorTest, WhatAnotherProgramAppendedIsReadBeforeTheSave) {
    const std::string file = Scratch.PathOf("out.dat");
    Scratch.Write("out.dat", "#declare A = rgb 1;\r\n");
    State->InputFileName = file;
    State->OutputFileName = file;
    ReadColorFile(*State);
    // The added line has no semicolon while the loaded one has. That the save follows it shows
    // that the new bytes were read.
    AppendBytes(file, "#declare B = color red 1 green 0 blue 0\r\n");
    EXPECT_EQ(Save("Gold"), AppendOutcome::Appended);
    EXPECT_TRUE(Scratch.Read("out.dat").ends_with(
        "blue 0\r\n" + DeclarationLine("Gold", {0.8f, 0.5f, 0.2f}, " // warm", false)));
    AppendBytes(file, "#macro Tint(C) rgb C #end\r\n");
    // The name belongs to a macro that was added after the last save, so it can be refused only if
    // that line was read.
    EXPECT_EQ(Save("Tint"), AppendOutcome::MacroName);
    AppendBytes(file, "/* open\r\n");
    // A line written behind an open comment would be part of the comment and lost as a colour, so
    // the save is refused.
    EXPECT_EQ(Save("Sky"), AppendOutcome::InsideComment);
}

TEST_F(AppendColorTest, OnlyTheBytesAddedAfterTheLastByteReadAreRead) {
    const std::string file = Scratch.PathOf("out.dat");
    // The 8000 blanks leave a long stretch between the start of the file and the last bytes read,
    // where a change can go unnoticed.
    const std::string start = "#declare A = rgb 1;\r\n" + std::string(8000, ' ') + "\r\n";
    Scratch.Write("out.dat", start);
    State->InputFileName = file;
    State->OutputFileName = file;
    ReadColorFile(*State);
    // Far from the end, where the last bytes read do not show it, a change
    // the editor does not read again; then another program appends.
    std::string changed = start;
    // Two bytes take the place of two, so the length stays the same. The first line is 21 bytes
    // long, so place 100 lies among the blanks. Were the file read whole, this open comment would
    // make the save answer InsideComment.
    changed.replace(100, 2, "/*");
    Scratch.Write("out.dat", changed);
    AppendBytes(file, "#declare B = rgb 0;\r\n");
    EXPECT_EQ(Save("Gold"), AppendOutcome::Appended) << "the file from its start was not read again";
    // Where the last bytes read are not as they were, the file is read whole.
    Scratch.Write("out.dat", "#macro Open(X)\r\n" + std::string(Scratch.Read("out.dat").size(), ' ') + "\r\n");
    // The new content is longer than the old, so its size alone looks like an append. Its last
    // bytes differ from those remembered, and so the open macro at the very start is found.
    EXPECT_EQ(Save("Sky"), AppendOutcome::InsideMacro);
}

}  // namespace

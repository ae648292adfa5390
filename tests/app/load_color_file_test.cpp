// Loading colour files into the editor's table.
#include <gtest/gtest.h>

#include <string>

#include "app/file_dialogs.h"
#include "colors/color_file_reader.h"
#include "platform/memory/memory_machine.h"
#include "platform/text_files.h"
#include "tests/support/editor_run.h"
#include "tests/support/scratch_directory.h"

namespace {

std::string Declarations(int first, int last, const std::string& lineEnd) {
    std::string text;
    for (int n = first; n <= last; ++n) {
        text += "#declare C" + std::to_string(n) + " = color red 0." + std::to_string(n % 10) +
                " green 0.5 blue 1" + lineEnd;
    }
    return text;
}

// Each test gets its own editor state and scratch directory, but several reads within one test
// share that state. This is how the tests see whether a load clears what the load before it left.
class ReadColorFileTest : public testing::Test {
protected:
    std::unique_ptr<EditorState> State = NewEditorState();
    ScratchDirectory Scratch;

    // ReadColorFile takes the name from the state, so the file has to be written and InputFileName
    // set before the call.
    void Read(const std::string& name, const std::string& bytes) {
        Scratch.Write(name, bytes);
        State->InputFileName = Scratch.PathOf(name);
        ReadColorFile(*State);
    }
};

TEST_F(ReadColorFileTest, FillsRowsFromOneAndMakesTheFirstCurrent) {
    // Row 7 and the message stand for an earlier file; the load has to replace both.
    State->CurrentIndex = 7;
    State->MessageText = "Gold";
    Read("colors.dat",
         "// my colours\r\n"
         "#declare Gold = color red 0.8 green 0.5 blue 0.2 // warm\r\n"
         "\r\n"
         "#declare Sky = color RED 0.30 GREEN 0.60 BLUE 1.00 // x QEN designed color\r\n");
    EXPECT_EQ(ColorCount(*State), 2);
    EXPECT_EQ(State->CurrentIndex, 1);
    EXPECT_EQ(State->LastInputFile, State->InputFileName);
    EXPECT_EQ(State->Dialect, FileDialect::Declarations);
    EXPECT_EQ(State->MessageText, "") << "each load starts clean";
    EXPECT_EQ(TableRow(State->Table, 1).Name, "Gold");
    // The table keeps the number as the file spells it, "1.00" and not "1".
    EXPECT_EQ(TableRow(State->Table, 2).BlueText, "1.00");
}

TEST_F(ReadColorFileTest, LinesEndingInLineFeedsAloneGiveAllTheirColours) {
    Read("unix.dat", Declarations(1, 3, "\n"));
    EXPECT_EQ(ColorCount(*State), 3);
    EXPECT_EQ(TableRow(State->Table, 3).Name, "C3");
}

TEST_F(ReadColorFileTest, FilesWithoutColoursGiveNone) {
    // The last entry begins with a zero byte. Without the length 4 the string would end there and
    // be the empty one over again.
    const std::string files[] = {"", "\r\n\r\n", "   \r\n  ", "// only a comment\r\n",
                                 std::string("\0\x1a\xff\x01", 4)};
    for (const std::string& bytes : files) {
        SCOPED_TRACE(testing::PrintToString(bytes));
        // Five rows are loaded first, so a count of 0 afterwards shows that the old table was
        // cleared and not just left unfilled.
        Read("five.dat", Declarations(1, 5, "\r\n"));
        Read("none.dat", bytes);
        EXPECT_EQ(ColorCount(*State), 0) << testing::PrintToString(bytes);
        // The current row is 1 even though the table has no row 1. Code that uses CurrentIndex
        // must therefore look at the count too.
        EXPECT_EQ(State->CurrentIndex, 1);
        EXPECT_EQ(State->LastInputFile, State->InputFileName);
    }
}

// The ray tracer takes a byte 26 as a blank and reads on.
TEST_F(ReadColorFileTest, AByteTwentySixIsABlankAndTheFileGoesOn) {
    // Byte 26 stands here right before a declaration, after a line end and 70000 times in a row.
    // If any of them ended the file, Hidden or C3 would be lost and the count would be less than
    // 4.
    Read("marked.dat", Declarations(1, 2, "\r\n") + "\x1a#declare Hidden = rgb <0, 1, 0>;\r\n\x1a" +
                           std::string(70000, '\x1a') + Declarations(3, 3, "\r\n"));
    ASSERT_EQ(ColorCount(*State), 4);
    EXPECT_EQ(TableRow(State->Table, 3).Name, "Hidden");
    EXPECT_EQ(TableRow(State->Table, 3).GreenText, "1");
    EXPECT_EQ(TableRow(State->Table, 4).Name, "C3");
}

TEST_F(ReadColorFileTest, EveryColourOfTheFileIsKept) {
    State->MessageText = "before";
    Read("100000.dat", Declarations(1, 100000, "\r\n"));
    EXPECT_EQ(ColorCount(*State), 100000);
    EXPECT_EQ(State->CurrentIndex, 1);
    EXPECT_EQ(TableRow(State->Table, 1).Name, "C1");
    EXPECT_EQ(TableRow(State->Table, 100000).Name, "C100000");
    // 100000 % 10 is 0, so the last row's red is "0.0".
    EXPECT_EQ(TableRow(State->Table, 100000).RedText, "0.0");
    EXPECT_EQ(State->MessageText, "");
}

TEST_F(ReadColorFileTest, ColourDeclarationsThatCannotBeReadAreCounted) {
    const std::string unknownName = "#declare Odd = color Unknown;\r\n";
    const std::string call = "#declare Far = rgb <Dim(2, 1), 0, 0>;\r\n";
    // A number and a texture are declared here, not colours, so they must not add to the count of
    // unreadable ones.
    const std::string noColour = "#declare Bi = 2;\r\n#declare T = texture { Odd }\r\n";
    // In "three" the unknown name and the two calls count, while the two good declarations between
    // them do not. "one" checks the singular wording, and "none" expects an empty message.
    const struct {
        const char* Label;
        std::string Bytes;
        std::string Message;
    } cases[] = {
        {"one", unknownName + noColour, "1 color could not be read."},
        {"three", unknownName + call + Declarations(1, 2, "\r\n") + call, "3 colors could not be read."},
        {"none", noColour + Declarations(1, 2, "\r\n"), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Label);
        // Set anew for each case: the empty message of the last one must come from the load and
        // not from the case before.
        State->MessageText = "before";
        Read("odd.dat", c.Bytes);
        EXPECT_EQ(State->MessageText, c.Message);
    }
}

TEST_F(ReadColorFileTest, TheDialectFollowsEachNameThatOpens) {
    // The name ends in capitals and still selects the palette map. Such a file holds no names, so
    // the rows get numbered ones.
    Read("fire.MAP", "255 128 0\r\n0 0 0\r\n");
    EXPECT_EQ(State->Dialect, FileDialect::PaletteMap);
    EXPECT_EQ(ColorCount(*State), 2);
    EXPECT_EQ(TableRow(State->Table, 1).Name, "ZOL Map Index #1");
    // 128 / 255 is .5019607843137255, written with a blank in front and no zero before the point.
    EXPECT_EQ(TableRow(State->Table, 1).GreenText, " .5019607843137255");

    // The same state reads a second file, so the dialect of the map must not stick.
    Read("plain.dat", Declarations(1, 1, "\r\n"));
    EXPECT_EQ(State->Dialect, FileDialect::Declarations);
    EXPECT_EQ(ColorCount(*State), 1);
    EXPECT_EQ(TableRow(State->Table, 1).Name, "C1");
}

TEST_F(ReadColorFileTest, ANameThatDoesNotOpenAsksForAnother) {
    Scratch.Write("good.dat", Declarations(1, 4, "\r\n"));
    // Both names are given without a directory, so the scratch directory has to be the current one
    // for them to be found there.
    Scratch.Enter();
    State->InputFileName = "missing.dat";
    MachineSetup setup;
    // The load asks for a name when the first does not open, so it needs keys to read; these
    // answer it with a file that exists.
    setup.Script = TypeSteps("good.dat\r");
    MachineOutcome outcome = RunOnMachine(setup, [this] { ReadColorFile(*State); });
    EXPECT_FALSE(outcome.Ended);
    // One typed name was enough: the load came back by itself and did not wait for more keys.
    EXPECT_FALSE(outcome.ScriptRanOut);
    EXPECT_EQ(State->InputFileName, "good.dat");
    EXPECT_EQ(State->LastInputFile, "good.dat");
    EXPECT_EQ(ColorCount(*State), 4);
    EXPECT_EQ(State->CurrentIndex, 1);
}

TEST_F(ReadColorFileTest, StringsAreNeverDeclarations) {
    // The quoted text would be a good declaration outside a string. Taken as one it would make
    // three colours, not two.
    std::string bytes = Declarations(1, 2, "\r\n") + "\"#declare Q = color red 1\"" + "junk,";
    const BytesColors read = ReadColors(bytes, FileDialect::Declarations);
    EXPECT_EQ(read.Read.Colors, 2);
    EXPECT_EQ(TableRow(read.Table, 2).Name, "C2");
}

}  // namespace

// Recognising a colour in one line, in both dialects.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "colors/color_declarations.h"
#include "colors/color_file_reader.h"
#include "colors/color_table.h"

namespace {

// One line and the row it must give. Row counts only when Found is true, so cases that find
// nothing leave it empty.
struct LineCase {
    std::string Item;
    bool Found;
    ColorRecord Row;
};

// Compares the name and the three colour texts as spelled, so "1.0" and "1" differ. Filter and
// transmit are not compared.
void ExpectRow(const ColorRecord& row, const ColorRecord& expected, const std::string& item) {
    EXPECT_EQ(row.Name, expected.Name) << item;
    EXPECT_EQ(row.RedText, expected.RedText) << item;
    EXPECT_EQ(row.GreenText, expected.GreenText) << item;
    EXPECT_EQ(row.BlueText, expected.BlueText) << item;
}

// Starts with an old row already in place at the position to be written. A line that is recognised
// must replace that row and move next from 2 to 3; any other line must leave both the row and next
// as they were.
void ExpectParsed(const LineCase& c, FileDialect dialect) {
    auto table = std::make_unique<ColorTable>();
    const ColorRecord untouched{"old", "1", "2", "3"};
    StoreRow(*table, 2, untouched);
    int next = 2;
    // Only map lines go through here. ASSERT leaves the function at once, so a case of the other
    // dialect is never parsed as a map line.
    ASSERT_EQ(dialect, FileDialect::PaletteMap);
    ParseMapLine(c.Item, *table, next);
    EXPECT_EQ(next, c.Found ? 3 : 2) << c.Item;
    ExpectRow(TableRow(*table, 2), c.Found ? c.Row : untouched, c.Item);
    // The count stays 2 in both outcomes, since a recognised line overwrites row 2 and does not
    // add one.
    EXPECT_EQ(RowCount(*table), 2) << c.Item;
}

// One line as a whole file: the texts of the one colour it declares.
void ExpectDeclared(const LineCase& c) {
    ColorTable table;
    const DeclarationsRead read = ReadDeclarations(c.Item, table);
    // Must be ASSERT: with no colour stored, asking for row 1 below would end the whole test
    // program. It leaves only this function, so the remaining lines are still tried.
    ASSERT_EQ(read.Colors, c.Found ? 1 : 0) << c.Item;
    if (c.Found) {
        ExpectRow(TableRow(table, 1), c.Row, c.Item);
    }
}

// Looks at the stored texts, not at rounded numbers: a part keeps its spelling, and a missing part
// is stored as "0". In "rgb 1 0 0" the first number alone makes the colour, so all three parts are
// "1".
TEST(ReadDeclarations, DeclarationLines) {
    const LineCase cases[] = {
        {"#declare Red = color red 1 green 0 blue 0", true, {"Red", "1", "0", "0"}},
        {"DECLARE Red = color red 1 green 0 blue 0", true, {"Red", "1", "0", "0"}},
        {"declare Red = color red 1 green 0 blue 0", true, {"Red", "1", "0", "0"}},
        {"#DECLARE Red = color red 1 green 0 blue 0", true, {"Red", "1", "0", "0"}},
        {"   #declare Red = COLOR red 1", true, {"Red", "1", "0", "0"}},
        {"#declare Red = colour red 1", true, {"Red", "1", "0", "0"}},
        {"#declare Red = COLOUR red 1", true, {"Red", "1", "0", "0"}},
        {"#declare Gold = color red 0.8 green 0.5 blue 0.2 // warm", true, {"Gold", "0.8", "0.5", "0.2"}},
        {"#declare Sky = color RED 0.30 GREEN 0.60 BLUE 1.00 // x QEN designed color",
         true,
         {"Sky", "0.30", "0.60", "1.00"}},
        {"#declare Dusk = colour red 0.2", true, {"Dusk", "0.2", "0", "0"}},
        // A component word inside the name is not taken for the component.
        {"#declare Firered = color red 1.0 green 0.1 blue 0.0", true, {"Firered", "1.0", "0.1", "0.0"}},
        {"#declare Bluegreen = color red 0.1 green 0.2 blue 0.3", true, {"Bluegreen", "0.1", "0.2", "0.3"}},
        // Components in any order, missing, or with two blanks before them.
        {"#declare X = color green 0.5 red 1.0", true, {"X", "1.0", "0.5", "0"}},
        {"#declare X = color BLUE 1 RED 0.5", true, {"X", "0.5", "0", "1"}},
        {"#declare X = color red  0.5", true, {"X", "0.5", "0", "0"}},
        {"#declare X = color red 0.8", true, {"X", "0.8", "0", "0"}},
        {"#declare X = color red 0.8, green 0.5, blue 0.2", true, {"X", "0.8", "0.5", "0.2"}},
        {"#declare   Gold  =  color red 1", true, {"Gold", "1", "0", "0"}},
        {"#declare X = rgb 1 0 0", true, {"X", "1", "1", "1"}},
        // Passed over: no name, no "=", a name or a word the file does not
        // give, a name with a blank.
        {"#declare X = color Red 1 green 0.5", false, {}},
        {"#declare X = color red", false, {}},
        {"#declare A=B = color red 1", false, {}},
        {"#declare = color red 1", false, {}},
        {"#declare DEEP RED = color RED 0.60 GREEN 0.05 BLUE 0.10", true, {"DEEP RED", "0.60", "0.05", "0.10"}},
        {"// old: #declare X = color red 1", false, {}},
        {"Declare Red = color red 1 green 0 blue 0", false, {}},
        {"#declare X color red 1", false, {}},
        {"#declare X = Color red 1", false, {}},
        {"#declare", false, {}},
        {"#declare\tX\t=\tcolor", false, {}},
        {"", false, {}},
        {"     ", false, {}},
        {"// just a comment", false, {}},
        {"green 0.5 blue 0.2", false, {}},
    };
    for (const LineCase& c : cases) {
        ExpectDeclared(c);
    }
}

TEST(ParseMapLine, MapLines) {
    // This is 128 / 255 in the form the map reader stores: a leading blank and no zero before the
    // point. In the same form 0 is " 0" and 255 is " 1".
    const std::string half = " .5019607843137255";
    // The names end in #2 because ExpectParsed starts at row 2. Text after the third number is
    // ignored, while fewer than three numbers give no row.
    const LineCase cases[] = {
        {"255 128 0", true, {"ZOL Map Index #2", " 1", half, " 0"}},
        {"  0   255   128", true, {"ZOL Map Index #2", " 0", " 1", half}},
        {"255 255 128 junk", true, {"ZOL Map Index #2", " 1", " 1", half}},
        {"0 0 12 8", true, {"ZOL Map Index #2", " 0", " 0", half}},  // 12 8 reads as 128
        {"#declare Red = color red 1", false, {}},
        {"x 1 2", false, {}},
        {"255 128", false, {}},
        {"255", false, {}},
        {"", false, {}},
    };
    for (const LineCase& c : cases) {
        ExpectParsed(c, FileDialect::PaletteMap);
    }
}

// A line that is not recognised uses up no number, so the third line here becomes #2 and next ends
// at 3.
TEST(ParseMapLine, MapNamesFollowTheRowNumber) {
    auto table = std::make_unique<ColorTable>();
    int next = 1;
    ParseMapLine("1 2 3", *table, next);
    ParseMapLine("nothing", *table, next);
    ParseMapLine("4 5 6", *table, next);
    EXPECT_EQ(next, 3);
    EXPECT_EQ(TableRow(*table, 1).Name, "ZOL Map Index #1");
    EXPECT_EQ(TableRow(*table, 2).Name, "ZOL Map Index #2");
}

// The comma splits one line into two colours, and a carriage return with its line feed counts as
// one end. The last piece, "13 14", has too few numbers, which leaves four rows.
TEST(ReadMapLines, LinesEndAtLineEndsAndCommas) {
    ColorTable table;
    EXPECT_EQ(ReadMapLines("1 2 3\r\n\t4 5 6\n7 8 9,10 11 12\r13 14", table), 4);
    EXPECT_EQ(TableRow(table, 4).Name, "ZOL Map Index #4");
}

// Everything after the first point must be "map", in any case and with trailing blanks dropped. So
// "fire.tar.map" fails because its ending is "tar.map", and "dir.map/fire" fails because the point
// belongs to the directory.
TEST(DialectForFileName, MapAfterTheFirstPointOfTheLastComponent) {
    const struct {
        std::string Name;
        FileDialect Dialect;
    } cases[] = {
        {"fire.map", FileDialect::PaletteMap},
        {"FIRE.MAP", FileDialect::PaletteMap},
        {"fire.Map  ", FileDialect::PaletteMap},
        {"./fire.map", FileDialect::PaletteMap},
        {"maps/fire.map", FileDialect::PaletteMap},
        {".map", FileDialect::PaletteMap},
        {"fire.map.bak", FileDialect::Declarations},
        {"fire.tar.map", FileDialect::Declarations},
        {"fire. map", FileDialect::Declarations},
        {"dir.map/fire", FileDialect::Declarations},
        {"fire.dat", FileDialect::Declarations},
        {"fire", FileDialect::Declarations},
        {"", FileDialect::Declarations},
        {"fire.mapx", FileDialect::Declarations},
    };
    for (const auto& c : cases) {
        // The quotes in the message make an empty name or trailing blanks visible when a case
        // fails.
        EXPECT_EQ(DialectForFileName(c.Name), c.Dialect) << "name '" << c.Name << "'";
    }
}

}  // namespace

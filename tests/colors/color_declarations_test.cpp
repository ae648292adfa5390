// The colours a file declares, as the editor lists them: name and the three
// numbers as the read-out shows them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "colors/color_declarations.h"
#include "colors/color_table.h"
#include "colors/number_from_text.h"
#include "platform/number_field.h"

namespace {

// Turns a stored number text into what the read-out would show, going through the number, then
// single precision, then a field of two decimals: "0.8" gives 0.80. A negative fraction loses its
// leading zero, so "-0.25" gives -.25. Differences beyond two decimals vanish here, so exact texts
// need a check on the row itself.
std::string Shown(const std::string& text) { return FormatField("#.##", ToSingle(NumberFromText(text))); }

// Rows are numbered from 1, and count must not exceed the rows stored, because TableRow ends the
// program on a row past the last one. Filter and transmit are left out of the listing.
std::vector<std::string> Listed(const ColorTable& table, int count) {
    std::vector<std::string> rows;
    for (int row = 1; row <= count; ++row) {
        const ColorRecord& r = TableRow(table, row);
        rows.push_back(r.Name + ": " + Shown(r.RedText) + " " + Shown(r.GreenText) + " " + Shown(r.BlueText));
    }
    return rows;
}

// One file text with everything that reading it must give. A case that names no Unreadable still
// claims something: that the reader counted no declaration as unreadable.
struct FormCase {
    const char* Label;
    std::string File;
    // Rows stand in file order in the form "Gold: 0.80 0.50 0.20". An empty list means the file
    // declares no colour that can be listed.
    std::vector<std::string> Rows;
    // Counts declarations that set out to be a colour but could not be worked out. Declarations of
    // other things, such as floats, strings or textures, are passed over and leave it at 0.
    int Unreadable = 0;
};

// Reads each text as a whole file and compares both the rows and the unreadable count. The checks
// are EXPECT, so one failing case does not hide the ones after it, and the label in the trace
// tells which case failed.
void ExpectForms(const std::vector<FormCase>& cases) {
    for (const FormCase& c : cases) {
        SCOPED_TRACE(c.Label);
        // A new table for each case keeps rows of one file from showing up in the next.
        ColorTable table;
        const DeclarationsRead read = ReadDeclarations(c.File, table);
        // The number of colours found is checked along with the texts, since lists of different
        // length are unequal.
        EXPECT_EQ(Listed(table, read.Colors), c.Rows) << c.File;
        EXPECT_EQ(read.Unreadable, c.Unreadable) << c.File;
    }
}

// These three lines go in front of a case that needs an earlier colour, which then also appears as
// the first expected row. They are std::string so that a literal can be added with +.
const std::string White = "#declare White = color red 1 green 1 blue 1\r\n";
const std::string Black = "#declare Black = color red 0 green 0 blue 0\r\n";
// The line end matters here: without it, a declaration appended to this text would become part of
// the // comment and never be read.
const std::string Gold = "#declare Gold = color red 0.8 green 0.5 blue 0.2 // warm\r\n";

// Covers the ways to write a colour that must yield a row: keyword parts, vectors, names declared
// earlier and arithmetic over them. A name may be declared repeatedly; each readable colour
// declaration gets its own row, while a later use sees the newest value. In the case with Z, Y
// keeps 0.5 although Z then becomes 0.25, and W is 0.25 + 0.4 = 0.65.
TEST(ReadDeclarations, EveryFormOfColour) {
    // Some expected numbers are worked out. An srgb part is turned into a linear one, so 0.5 shows
    // as 0.21. A division comes before that step: 223/255 is about 0.87, which becomes 0.74. Mix
    // is 1 * 0.5 + 0.1 = 0.60, then 0.25 + 0.1 = 0.35, then 0.10. Dim halves Gold's red 0.8 and
    // blue 0.2 to 0.40 and 0.10. Values outside 0 to 1 are not clamped.
    ExpectForms({
        {"keywords", Gold, {"Gold: 0.80 0.50 0.20"}},
        {"any order, a missing part is 0",
         "#declare Cyan = color blue 1.0 green 1.0",
         {"Cyan: 0.00 1.00 1.00"}},
        {"blanks, tabs and commas between",
         "#declare Apart = color red  .5 green\t.6,  blue .7",
         {"Apart: 0.50 0.60 0.70"}},
        {"capitals", "DECLARE Shout = COLOR RED 0.9 GREEN 0.8 BLUE 0.7", {"Shout: 0.90 0.80 0.70"}},
        {"a part's word inside the name",
         "#declare Firered = color red 1.0 green 0.1",
         {"Firered: 1.00 0.10 0.00"}},
        {"filter and transmit are not shown",
         "#declare Clear = color red 1 green 1 blue 1 filter 1",
         {"Clear: 1.00 1.00 1.00"}},
        {"rgb vector", "#declare Aero = rgb <0.49, 0.73, 0.91>;", {"Aero: 0.49 0.73 0.91"}},
        {"color rgb", "#declare Brass = color rgb <0.30, 0.20, 0.10>;", {"Brass: 0.30 0.20 0.10"}},
        {"rgbf", "#declare Glass = color rgbf <0.2, 0.2, 1.0, 0.4>;", {"Glass: 0.20 0.20 1.00"}},
        {"rgbt", "#declare Mist = rgbt <0.9, 0.8, 0.7, 0.5>;", {"Mist: 0.90 0.80 0.70"}},
        {"rgbft", "#declare Haze = color rgbft <0.1, 0.2, 0.3, 0.4, 0.5>;", {"Haze: 0.10 0.20 0.30"}},
        {"rgb of one number", "#declare Half = rgb 0.5;", {"Half: 0.50 0.50 0.50"}},
        {"srgb", "#declare Orange = srgb <1, 0.5, 0>;", {"Orange: 1.00 0.21 0.00"}},
        {"srgbf, srgbt, srgbft",
         "#declare A = srgbf <0.5, 0.5, 0.5, 0.3>;\n#declare B = srgbt <0.02, 1, 0, 0.3>;\n"
         "#declare C = srgbft <0, 0.5, 1, 0.1, 0.2>;",
         {"A: 0.21 0.21 0.21", "B: 0.00 1.00 0.00", "C: 0.00 0.21 1.00"}},
        {"srgb divided", "#declare Edge = color srgb <223, 229, 255>/255;", {"Edge: 0.74 0.78 1.00"}},
        {"a colour declared earlier, scaled",
         White + "#declare Gray50 = White * 0.5;",
         {"White: 1.00 1.00 1.00", "Gray50: 0.50 0.50 0.50"}},
        {"sums and products",
         "#declare Mix = rgb <1, 0.5, 0> * 0.5 + <0.1, 0.1, 0.1>;",
         {"Mix: 0.60 0.35 0.10"}},
        {"color and a colour's name",
         Black + "#declare Mica = color Black",
         {"Black: 0.00 0.00 0.00", "Mica: 0.00 0.00 0.00"}},
        {"a colour's name with a part changed",
         Gold + "#declare Warm = color Gold red 1",
         {"Gold: 0.80 0.50 0.20", "Warm: 1.00 0.50 0.20"}},
        {"a colour's name alone",
         Gold + "#declare Same = Gold;",
         {"Gold: 0.80 0.50 0.20", "Same: 0.80 0.50 0.20"}},
        {"the line older editors saved",
         "#declare Sky = color RED 0.30 GREEN 0.60 BLUE 1.00 // x QEN designed color",
         {"Sky: 0.30 0.60 1.00"}},
        {"the line the editor saves",
         "#declare Sky = color red 0.30 green 0.60 blue 1.00; // x QEN designed color",
         {"Sky: 0.30 0.60 1.00"}},
        {"older words and colour",
         "declare Dusk = colour red 0.2\r\n#DECLARE Dawn = COLOUR green 0.3\r\n",
         {"Dusk: 0.20 0.00 0.00", "Dawn: 0.00 0.30 0.00"}},
        {"across lines", "#declare Tall =\r\n  rgb <0.1,\r\n    0.2, 0.3>\r\n;", {"Tall: 0.10 0.20 0.30"}},
        {"a part on the next line",
         "#declare Late = color red 0.4\r\n  green 0.6\r\n",
         {"Late: 0.40 0.60 0.00"}},
        {"two on one line",
         "#declare A = rgb 1 #declare B = rgb 0.25",
         {"A: 1.00 1.00 1.00", "B: 0.25 0.25 0.25"}},
        {"floats and vectors declared earlier",
         "#declare L = 0.5;\n#declare V = <0.1, 0.2, 0.3>;\n#declare Lg = rgb L;\n"
         "#declare Vc = rgb V * 2;",
         {"Lg: 0.50 0.50 0.50", "Vc: 0.20 0.40 0.60"}},
        {"a part of a colour",
         Gold + "#declare Dim = rgb <Gold.red, Gold.blue, 0> / 2;",
         {"Gold: 0.80 0.50 0.20", "Dim: 0.40 0.10 0.00"}},
        {"brackets and signs", "#declare P = rgb (0.25 + 0.25) * <1, -(-1), +0.5>;", {"P: 0.50 0.50 0.25"}},
        {"exponents", "#declare E = color red 5e-1 green 2.5E-1 blue 1.", {"E: 0.50 0.25 1.00"}},
        {"outside 0 to 1 kept", "#declare Hot = color red 1.5 green -0.25", {"Hot: 1.50 -.25 0.00"}},
        {"the same name twice",
         "#declare Z = rgb 1;\n#declare Z = rgb 0;",
         {"Z: 1.00 1.00 1.00", "Z: 0.00 0.00 0.00"}},
        {"a name declared again: what follows sees the last",
         "#declare Z = rgb 1;\n#declare Z = rgb 0.5;\n#declare Y = Z;\n#declare Z = Z * 0.5;\n"
         "#declare F = 0.2;\n#declare F = 0.4;\n#declare W = Z + rgb F;",
         {"Z: 1.00 1.00 1.00", "Z: 0.50 0.50 0.50", "Y: 0.50 0.50 0.50", "Z: 0.25 0.25 0.25",
          "W: 0.65 0.65 0.65"}},
        {"a name declared again to what cannot be read",
         "#declare Q = rgb 1;\n#declare Q = rgb Nowhere;\n#declare R = Q;",
         {"Q: 1.00 1.00 1.00"},
         1},
        {"names in UTF-8", "#declare Gr\xc3\xbcn = rgb <0, 0.5, 0>;", {"Gr\xc3\xbcn: 0.00 0.50 0.00"}},
        {"inside a guard",
         "#ifndef (Gold_Inc)\n#declare Gold_Inc = 1;\n"
         "#declare Pale = rgb 0.9;\n#end",
         {"Pale: 0.90 0.90 0.90"}},
        {"blanks after the #", "# declare Spaced = rgb 0.1;", {"Spaced: 0.10 0.10 0.10"}},
        {"a colour word in capitals as the name",
         "#declare RED = color RED 1.00 GREEN 0 BLUE 0",
         {"RED: 1.00 0.00 0.00"}},
    });
}

TEST(ReadDeclarations, WhatIsNotAColourOfTheFile) {
    ExpectForms({
        {"a colour not declared in the file", "#declare Pale = White * 0.5;", {}},
        {"color with an unknown name", "#declare Pale = color White;", {}, 1},
        {"a call of what the file never declares", "#declare F = rgb <Dim(1), 0, 0>;", {}, 1},
        {"a macro call", Gold + "#declare F = color Gold red Dim(1);", {"Gold: 0.80 0.50 0.20"}, 1},
        {"division by zero", "#declare D = rgb 1/0;", {}, 1},
        {"color alone", "#declare Nothing = color;", {}, 1},
        {"a colour map and its colours",
         "#declare ColorMap00 = color_map {\r\n [0 color red 1]\r\n [1 color blue 1]\r\n}",
         {}},
        {"a float", "#declare Bi = 2", {}},
        {"a vector", "#declare V = <1, 0, 0>;", {}},
        {"a keyword", "#declare Colors_Inc_Temp = version", {}},
        {"a string", "#declare S = \"#declare Q = color red 1\";", {}},
        {"a texture", "#declare T = texture { pigment { color red 1 } }", {}},
        {"an array element", "#declare A[1] = rgb 1;", {}},
        {"mixed-case word", "Declare Red = color red 1 green 0 blue 0\r\n#Declare R = rgb 1", {}},
        {"mixed-case colour word", "#declare X = Color red 1", {}},
        {"no =", "#declare X color red 1", {}},
        {"a word of the language as name", "#declare red = rgb 1;", {}},
        {"inside longer words", "undeclare X = color red 1\r\n#declared Y = rgb 1", {}},
        {"line comment", "// #declare X = color red 1\r\n", {}},
        {"comment after old-style text", "// old: #declare X = color red 1", {}},
        {"block comment", "/* #declare X = color red 1\r\n#declare Y = rgb 1; */", {}},
        {"nested block comments",
         "/* a /* b */ #declare Ghost = rgb 1; */\r\n/*/**/*/#declare Seen = rgb 1;",
         {"Seen: 1.00 1.00 1.00"}},
        {"a word the ray tracer reserves as name", "#declare scale = rgb 1;\r\n#declare sky = rgb 0;", {}},
        {"inside a macro",
         "#macro Tint(C)\n #if (1)\n  #declare Inner = rgb 0.5;\n #end\n"
         " #declare Also = rgb C;\n#end\n#declare After = rgb 0.2;",
         {"After: 0.20 0.20 0.20"}},
        {"an unfinished comment",
         "#declare A = rgb 1; /* to the end\n#declare B = rgb 0;",
         {"A: 1.00 1.00 1.00"}},
        {"only the declaration word", "#declare", {}},
        {"empty", "", {}},
    });
}

// Checks how raw bytes and line ends are taken before any colour is recognised: a line may end
// with a line feed, a carriage return or both in either order, and bytes 0 and 26 separate words
// as blanks do.
TEST(ReadDeclarations, FileRules) {
    using namespace std::string_literals;
    // The spelling of the literals matters. The s suffix keeps the text after a NUL byte, which a
    // conversion from a plain char pointer would cut off. The byte 26 text is split after \x1a
    // because a hex escape takes every hex digit that follows, so a directly following A or 1
    // would become part of it.
    ExpectForms({
        {"line feeds alone",
         "#declare A = rgb 1\n#declare B = rgb 0\n",
         {"A: 1.00 1.00 1.00", "B: 0.00 0.00 0.00"}},
        {"carriage returns alone",
         "#declare A = rgb 1\r#declare B = rgb 0\r",
         {"A: 1.00 1.00 1.00", "B: 0.00 0.00 0.00"}},
        {"line feed, carriage return", "// c\n\r#declare B = rgb 0\n\r", {"B: 0.00 0.00 0.00"}},
        {"a comment ends at a lone carriage return", "// c\r#declare B = rgb 0", {"B: 0.00 0.00 0.00"}},
        {"NUL bytes are blanks", "#declare\0A = rgb\0 1;"s, {"A: 1.00 1.00 1.00"}},
        {"an unfinished string ends at its line",
         "#declare S = \"open\r\n#declare B = rgb 0;",
         {"B: 0.00 0.00 0.00"}},
        {"a quote inside a string", "#declare S = \"a \\\" #declare X = rgb 1;\";", {}},
        {"byte 26 is a blank",
         "#declare\x1a"
         "A = rgb\x1a 1;\x1a\x1a#declare B = rgb <0,\x1a"
         "1, 0>;\x1a",
         {"A: 1.00 1.00 1.00", "B: 0.00 1.00 0.00"}},
        {"a word of a newer language version is a name here",
         "#declare tau = rgb 1;\r\n#declare clock_delta = tau * 0.5;",
         {"tau: 1.00 1.00 1.00", "clock_delta: 0.50 0.50 0.50"}},
    });
}

// What colour files use besides the colour forms: #local, the float
// functions and constants, comparisons and the choice.
TEST(ReadDeclarations, TheRestOfWhatTheRayTracerRendersWith) {
    // The clock reads as 0 here: AAPct becomes min(max(0, 0), 1) = 0, which leaves AAColor equal
    // to AAStart, and K takes its second choice, 0.25. Comparisons give 1 or 0 and can be
    // calculated with. In R, int(1.9) - 0.5 is 0.5 and floor(-0.5) + ceil(0.2) is -1 + 1 = 0. A
    // function without a usable result, such as sqrt(-1) or log(0), yields no row and counts as
    // unreadable.
    ExpectForms({
        {"#local at the top of the file", "#local L = rgb 1;\n#local M = L * 0.5;", {"L: 1.00 1.00 1.00", "M: 0.50 0.50 0.50"}},
        {"the issue's animation colour",
         "#declare AAStart = rgb <1, 0, 0>;\n#declare AAEnd = rgb <0, 0, 1>;\n"
         "#declare AAPct = min(max(clock, 0), 1);\n"
         "#declare AAColor = AAStart + AAPct * (AAEnd - AAStart);",
         {"AAStart: 1.00 0.00 0.00", "AAEnd: 0.00 0.00 1.00", "AAColor: 1.00 0.00 0.00"}},
        {"min and max of more than two", "#declare M = rgb <min(0.5, 0.2, 0.9), max(0.1, 0.7, 0.3), 0>;",
         {"M: 0.20 0.70 0.00"}},
        {"abs, int, floor, ceil", "#declare R = rgb <abs(-0.25), int(1.9) - 0.5, floor(-0.5) + ceil(0.2)>;",
         {"R: 0.25 0.50 0.00"}},
        {"mod, pow, sqrt", "#declare P = rgb <mod(1.25, 1), pow(0.5, 2), sqrt(0.81)>;", {"P: 0.25 0.25 0.90"}},
        {"exp, log", "#declare E = rgb <exp(0) - 0.5, log(exp(0.3)), 0>;", {"E: 0.50 0.30 0.00"}},
        {"sin, cos, pi", "#declare S = rgb <sin(pi / 6), cos(0), cos(pi / 2)>;", {"S: 0.50 1.00 0.00"}},
        {"the constants of truth",
         "#declare T = rgb <true, yes, on> * 0.5 + <false, no, off>;",
         {"T: 0.50 0.50 0.50"}},
        {"comparisons", "#declare C = rgb <(1 < 2), (2 <= 2) * (1 = 1), (3 >= 4) + (3 > 4) + (1 != 1)>;",
         {"C: 1.00 1.00 0.00"}},
        {"the choice", "#declare Night = 1;\n#declare Sky = (Night ? rgb 0.1 : rgb <0.5, 0.7, 1>);",
         {"Sky: 0.10 0.10 0.10"}},
        {"a choice of floats at the top", "#declare K = clock > 0.5 ? 1 : 0.25;\n#declare G = rgb K;",
         {"G: 0.25 0.25 0.25"}},
        {"a function of what is not a number", "#declare Q = rgb <sqrt(-1), 0, 0>;", {}, 1},
        {"log of 0", "#declare Q = rgb log(0);", {}, 1},
        {"mod by 0", "#declare Q = rgb mod(1, 0);", {}, 1},
        {"min of one", "#declare Q = rgb min(1);", {}, 1},
        {"a function without its brackets", "#declare Q = rgb sin;", {}, 1},
        {"a vector compared", "#declare Q = rgb (<1, 0, 0> < 2);", {}, 1},
        {"a choice of a colour", "#declare Q = rgb (rgb 1 ? 1 : 0);", {}, 1},
    });
}

// Older saves wrote names as typed, blanks and all: listed as written, but
// no later declaration can use them.
TEST(ReadDeclarations, NamesWithBlanksOfOlderSaves) {
    // The inner blanks of a name are kept exactly, two in "Sea  -green 2". A reserved word may
    // begin such a name, although it cannot be a name by itself. In the case of later use, only Y
    // counts as unreadable, because it says color before the unknown DEEP; X has no colour word
    // and is skipped.
    ExpectForms({
        {"a name with a blank", "#declare DEEP RED = color RED 0.5 GREEN 0 BLUE 0.1", {"DEEP RED: 0.50 0.00 0.10"}},
        {"blanks and signs", "#declare Sea  -green 2 = rgb <0, 0.5, 0.4>;", {"Sea  -green 2: 0.00 0.50 0.40"}},
        {"a reserved word first", "#declare red dark = rgb <0.5, 0, 0>;", {"red dark: 0.50 0.00 0.00"}},
        {"not known afterwards",
         "#declare DEEP RED = rgb 1;\n#declare X = DEEP RED;\n#declare Y = color DEEP;",
         {"DEEP RED: 1.00 1.00 1.00"}, 1},
        {"the name ends at its line", "#declare DEEP\nRED = rgb 1;", {}},
        {"an array element has no blank name", "#declare A [2] = rgb 1;", {}},
        {"a blank name that is no colour", "#declare Pi half = 1.57;", {}},
        {"a blank name that cannot be read", "#declare Old one = color Gone;", {}, 1},
    });
}

// Filter and transmit stay in the row, as the file gives them.
TEST(ReadDeclarations, FilterAndTransmitAreKept) {
    ColorTable table;
    ReadDeclarations(
        "#declare Glass = rgbf <1, 0.5, 1, 0.9>;\n#declare Mist = color red 1 transmit 0.25;\n"
        "#declare Both = rgbft <0, 0, 0, .1, .2>;\n#declare Half = Both * 2;\n#declare None = rgb 1;\n",
        table);
    // Each pair holds the filter text, then the transmit text, and an empty text means that the
    // colour has no such part. Half doubles both parts of Both, .1 and .2, into 0.2 and 0.4.
    const std::pair<std::string, std::string> parts[] = {{"0.9", ""}, {"", "0.25"}, {".1", ".2"}, {"0.2", "0.4"}, {"", ""}};
    // All five declarations are colours, so rows 1 to 5 match the pairs at index 0 to 4.
    for (int row = 1; row <= 5; ++row) {
        SCOPED_TRACE(TableRow(table, row).Name);
        EXPECT_EQ(TableRow(table, row).FilterText, parts[row - 1].first);
        EXPECT_EQ(TableRow(table, row).TransmitText, parts[row - 1].second);
    }
}

// A number standing alone goes into the row as the file spells it. One that comes out of a
// calculation is written anew, with enough digits to read back as the same value.
TEST(ReadDeclarations, PlainNumbersKeepTheirTextComputedOnesReadBackExactly) {
    ColorTable table;
    ReadDeclarations(
        "#declare A = color red 0.50 green .5 blue 1\n"
        "#declare B = rgb <0.50, 0.25, 0> * 1\n"
        "#declare C = srgb <0.5, 0.2, 0.9>\n",
        table);
    EXPECT_EQ(TableRow(table, 1).RedText, "0.50");
    EXPECT_EQ(TableRow(table, 1).GreenText, ".5");
    EXPECT_EQ(TableRow(table, 1).BlueText, "1");
    // Multiplying by 1 changes no value but makes the part a computed one, so the spelling 0.50 is
    // lost and 0.5 is stored.
    EXPECT_EQ(TableRow(table, 2).RedText, "0.5");
    // The linear value of the srgb part 0.5: 0.555 / 1.055 raised to 2.4, about 0.214.
    const double linear = std::pow((0.5 + 0.055) / 1.055, 2.4);
    // Compared without a tolerance on purpose: a text rounded to a few digits, such as 0.214,
    // would fail.
    EXPECT_EQ(NumberFromText(TableRow(table, 3).RedText), linear);
}

// Decides whether a file's style ends declarations with a semicolon. The last colour settles it,
// even with a float after it; without a colour the last other declaration does, and a file with no
// declarations gets true.
TEST(ReadDeclarations, TheStyleOfTheLastDeclaration) {
    const struct {
        const char* Label;
        std::string File;
        // The expected answer. In "the last colour decides" it is false because B has no
        // semicolon, although both A before it and F after it do.
        bool Semicolon;
    } cases[] = {
        {"empty", "", true},
        {"no declaration", "// colours\r\n", true},
        {"old keyword style", "#declare A = color red 1\r\n#declare B = color red 0\r\n", false},
        {"newer style", "#declare A = rgb <1, 0, 0>;\r\n", true},
        {"the last colour decides", "#declare A = rgb 1;\r\n#declare B = rgb 0\r\n#declare F = 2;", false},
        {"a float when there is no colour", "#declare F = 2\r\n", false},
        {"a float with ;", "#declare F = 2;", true},
        {"no line end at the end", "#declare A = color red 1", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Label);
        // Works on the scanned text alone; no table is filled for this question.
        EXPECT_EQ(WantsSemicolon(ScanDeclarations(c.File)), c.Semicolon);
    }
}

}  // namespace

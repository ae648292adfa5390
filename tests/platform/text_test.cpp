// Text on the graphics screen, the text screen and code page 437.
#include <gtest/gtest.h>

#include <string>

#include "platform/cp437.h"
#include "platform/font_8x8.h"
#include "platform/glyph_lookup.h"
#include "platform/memory/memory_machine.h"
#include "platform/screen_services.h"
#include "platform/utf8_text.h"
#include "platform/video_memory.h"

namespace {

// For the tests that draw or print. Those that only look up glyphs or codes use plain TEST and
// need no machine.
class TextTest : public ::testing::Test {
protected:
    // Pixels, cursor and text colour outlive a test, so each one starts from a reset machine;
    // leftovers would otherwise appear in the pictures.
    void SetUp() override { ResetMachine(MachineSetup{}); }
};

// The cell's pixels as rows of '#' (ink) and '.' (index 0); '?' for others.
std::string CellPicture(int row, int column, int ink) {
    std::string picture;
    // Rows and columns count from 1: row 2 gives y from 8 to 15, and column 3 gives x from 16 to
    // 23.
    for (int y = 8 * row - 8; y < 8 * row; ++y) {
        for (int x = 8 * column - 8; x < 8 * column; ++x) {
            const int index = ReadPixel(x, y);
            // The '?' shows paint that is neither ink nor background, such as the 9 that some
            // tests fill the screen with.
            picture += index == ink ? '#' : index == 0 ? '.' : '?';
        }
        picture += '\n';
    }
    return picture;
}

// A glyph is eight bytes from top to bottom with the leftmost pixel in the highest bit, so 0x18 is
// "...##...".
TEST(FontTest, GlyphsComeFromTheConsoleFont) {
    // Up arrow, code 24.
    EXPECT_EQ(Font8x8[24], (Glyph8x8{0x18, 0x3C, 0x7E, 0x18, 0x18, 0x18, 0x18, 0x00}));
    EXPECT_EQ(Font8x8[219], (Glyph8x8{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(Font8x8[0], Glyph8x8{});
    EXPECT_EQ(Font8x8[32], Glyph8x8{});
    // Box corners join the lines: the corner's arms meet the horizontal's row.
    EXPECT_EQ(Font8x8[218][4], Font8x8[196][4] & 0x1F);
    // Catches a table in which every letter got the same glyph.
    EXPECT_NE(Font8x8['A'], Font8x8['B']);
}

TEST(FontTest, EveryCharacterHasAGlyphOrTheFallback) {
    struct Case {
        const char* Name;
        char32_t Character;
        Glyph8x8 Glyph;
    };
    // The control code and the letter ü reach their glyphs by way of code page 437, at 24 and
    // 0x81. The last two rows have no glyph there or elsewhere in the font.
    const Case cases[] = {
        {"ASCII", U'A', Font8x8['A']},
        {"a control code shows its PC symbol", U'\x18', Font8x8[24]},
        {"a Latin-1 letter in code page 437", U'ü', Font8x8[0x81]},
        {"a box corner", U'┌', Font8x8[218]},
        {"CJK, which the font lacks", U'色', FallbackGlyph},
        {"beyond the basic plane", U'\U0001F642', FallbackGlyph},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GlyphFor(c.Character), c.Glyph) << c.Name;
    }
    EXPECT_NE(GlyphFor(U'€'), FallbackGlyph) << "the console font draws the euro sign";
    EXPECT_NE(GlyphFor(U'€'), Glyph8x8{});
    EXPECT_NE(GlyphFor(U'Ł'), FallbackGlyph) << "nor only code page 437: Latin-2 letters too";
    EXPECT_NE(FallbackGlyph, Glyph8x8{}) << "a character the font lacks still shows";
}

TEST_F(TextTest, TextIsUtf8AndOtherBytesAreCodePage437) {
    SetTextColor(14);
    MoveCursor(2, 3);
    // Eleven bytes make six characters: G, ü in two bytes, the lone 0x81, the euro sign in three,
    // a CJK character in three and the exclamation mark. Starting at column 3, the cursor ends at
    // 9.
    PrintText("G\xC3\xBC\x81\xE2\x82\xAC\xE8\x89\xB2!", false);
    EXPECT_EQ(CursorColumn(), 9) << "one cell per character, not per byte";
    // Reads a cell of row 2 back into the form of the font table, so that it can be compared with
    // a glyph directly.
    const auto cell = [](int column) {
        Glyph8x8 glyph{};
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x) {
                if (ReadPixel(8 * column - 8 + x, 8 + y) == 14)
                    glyph[static_cast<std::size_t>(y)] |= static_cast<std::uint8_t>(0x80 >> x);
            }
        }
        return glyph;
    };
    EXPECT_EQ(cell(3), Font8x8['G']);
    EXPECT_EQ(cell(4), Font8x8[0x81]) << "UTF-8 ü";
    EXPECT_EQ(cell(5), Font8x8[0x81]) << "the lone byte 0x81, ü in code page 437";
    EXPECT_EQ(cell(6), GlyphFor(U'€'));
    EXPECT_EQ(cell(7), FallbackGlyph);
    EXPECT_EQ(cell(8), Font8x8['!']);
}

TEST_F(TextTest, EachCharacterPaintsItsWholeCell) {
    // The fill is neither ink nor 0, so the test can tell background painted by the cell from
    // pixels that were never touched.
    FillBox(0, 0, 319, 199, 9);
    SetTextColor(14);
    MoveCursor(2, 3);
    PrintText("A", false);
    EXPECT_EQ(CellPicture(2, 3, 14),
              "..###...\n"
              ".##.##..\n"
              "##...##.\n"
              "#######.\n"
              "##...##.\n"
              "##...##.\n"
              "##...##.\n"
              "........\n");
    // The cell covers x = 16 to 23, y = 8 to 15 and nothing else.
    EXPECT_EQ(ReadPixel(15, 8), 9);
    EXPECT_EQ(ReadPixel(24, 15), 9);
    EXPECT_EQ(ReadPixel(16, 7), 9);
    EXPECT_EQ(ReadPixel(23, 16), 9);
    EXPECT_EQ(CursorRow(), 2);
    EXPECT_EQ(CursorColumn(), 4);

    // A blank erases to index 0.
    MoveCursor(2, 3);
    // With true the line is ended and the cursor goes to column 1 of the next row; with false, as
    // above, it stays behind the text.
    PrintText(" ", true);
    EXPECT_EQ(CellPicture(2, 3, 14), std::string(8, '.') + "\n" + std::string(8, '.') + "\n" +
                                         std::string(8, '.') + "\n" + std::string(8, '.') + "\n" +
                                         std::string(8, '.') + "\n" + std::string(8, '.') + "\n" +
                                         std::string(8, '.') + "\n" + std::string(8, '.') + "\n");
    EXPECT_EQ(CursorRow(), 3);
    EXPECT_EQ(CursorColumn(), 1);
}

TEST_F(TextTest, PrintingWrapsAfterColumnFortyAndNeverScrolls) {
    SetTextColor(15);
    MoveCursor(5, 39);
    // The arrows land in columns 39 and 40 of row 5 and column 1 of row 6, which leaves the cursor
    // at column 2.
    PrintText("\x18\x18\x18", false);
    EXPECT_NE(CellPicture(5, 39, 15).find('#'), std::string::npos);
    EXPECT_NE(CellPicture(5, 40, 15).find('#'), std::string::npos);
    EXPECT_EQ(CellPicture(6, 1, 15), CellPicture(5, 40, 15));
    EXPECT_EQ(CursorRow(), 6);
    EXPECT_EQ(CursorColumn(), 2);

    // The count below expects 0 outside a single cell, so setting the mode must also clear the
    // arrows drawn above.
    SetGraphicsMode();
    MoveCursor(25, 40);
    // The first block fills the last cell of the screen. The other two fall on row 26, where
    // nothing is drawn although the cursor still moves, and ending the line takes it to row 27.
    PrintText("\xDB\xDB\xDB", true);
    // Only the cell at row 25, column 40 is painted; rows below 25 are not drawn.
    int wrong = 0;
    // Wrong pixels are counted, so a failure gives one number and not a message for each pixel.
    // The cell begins at x = 39 * 8 = 312 and y = 24 * 8 = 192.
    for (int y = 0; y < ScreenHeight; ++y) {
        for (int x = 0; x < ScreenWidth; ++x) {
            const bool inCell = x >= 312 && y >= 192;
            wrong += ReadPixel(x, y) != (inCell ? 15 : 0);
        }
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(CursorRow(), 27);
    EXPECT_EQ(CursorColumn(), 1);
}

TEST_F(TextTest, TextModeKeepsCharactersInEightyColumns) {
    FillBox(0, 0, 319, 199, 9);
    SetTextMode();
    EXPECT_TRUE(Video().TextMode);
    // Rows count from 1, so 0 says that nothing has been written yet.
    EXPECT_EQ(Video().LastTextRowWritten, 0);
    EXPECT_EQ(TextScreenPlain(Video()), "");

    PrintText("hello", true);
    // Columns 78 to 80 take "abc" and the d wraps to row 4.
    MoveCursor(3, 78);
    PrintText("abcd", false);
    MoveCursor(25, 80);
    PrintText("yz", false);
    EXPECT_EQ(ReadPixel(0, 0), 9) << "text mode leaves the graphics pixels alone";
    EXPECT_EQ(TextScreenLine(1), "hello");
    EXPECT_EQ(TextScreenLine(2), "");
    EXPECT_EQ(TextScreenLine(3), std::string(77, ' ') + "abc");
    EXPECT_EQ(TextScreenLine(4), "d");
    EXPECT_EQ(TextScreenLine(25), std::string(79, ' ') + "y");
    EXPECT_EQ(TextScreenLine(26), "");
    // The z went to row 26, which is not kept. It moves the cursor but does not count as a written
    // row.
    EXPECT_EQ(Video().LastTextRowWritten, 25);
    EXPECT_EQ(CursorRow(), 26);
    EXPECT_EQ(CursorColumn(), 2);
}

TEST_F(TextTest, TextScreenFormsCarryBoxLinesAsUtf8) {
    SetTextMode();
    MoveCursor(2, 3);
    PrintText("┌──┐", true);
    PrintText("  \xB3 ok \xB3   ", false) /* lone code page 437 bytes */;
    EXPECT_EQ(TextScreenLine(2), "  ┌──┐");
    // The plain form keeps the empty first row, drops blanks at line ends and stops after the last
    // row written.
    EXPECT_EQ(TextScreenPlain(Video()), "\n  ┌──┐\n  │ ok │\n");
    EXPECT_EQ(TextScreenForTerminal(Video()), "  ┌──┐\n  │ ok │\n")
        << "below what the terminal shows: no clear, no cursor moves, no empty rows first";
}

TEST(Cp437Test, EveryCodeHasItsStandardForm) {
    const std::pair<int, char32_t> cases[] = {
        {0, 0x0000},   {1, 0x263A},   {16, 0x25B6},  {17, 0x25C0},  {24, 0x2191},
        {31, 0x25BC},  {65, U'A'},    {127, 0x2302}, {128, 0x00C7}, {179, 0x2502},
        {196, 0x2500}, {218, 0x250C}, {225, 0x00DF}, {254, 0x25A0}, {255, 0x00A0},
    };
    for (const auto& [code, unicode] : cases) {
        EXPECT_EQ(Cp437ToUnicode(static_cast<unsigned char>(code)), unicode) << code;
    }
    // The way back can give every code only if all 256 forms differ; two codes sharing a character
    // would fail here.
    for (int code = 0; code < 256; ++code) {
        EXPECT_EQ(UnicodeToCp437(Cp437ToUnicode(static_cast<unsigned char>(code))), code);
    }
    // The codes below 32 have symbols as their forms, as 1 and 16 above show, yet a real carriage
    // return must also find its code.
    EXPECT_EQ(UnicodeToCp437(U'\r'), 13);
    EXPECT_EQ(UnicodeToCp437(0x20AC), -1);
    EXPECT_EQ(UnicodeToCp437(0x1F600), -1);
    EXPECT_EQ(Cp437ToUtf8("Caf\x82 \xE1\xFB\x01"), "Café ß√☺");
    // The string is built with a length because a plain literal would end at the zero byte.
    EXPECT_EQ(Cp437ToUtf8(std::string(1, '\0')), std::string(1, '\0'));
}

}  // namespace

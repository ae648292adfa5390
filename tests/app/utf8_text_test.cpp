// Names and comments are UTF-8 from the file to the screen and from the
// keyboard to the file; bytes that are not UTF-8 keep their code page 437
// look.
#include <gtest/gtest.h>

#include "display/rounding.h"
#include "platform/font_8x8.h"
#include "platform/glyph_lookup.h"
#include "platform/screen_services.h"
#include "platform/utf8_text.h"
#include "tests/app/session.h"

namespace {

// The cells from a column on show these characters' glyphs in the colour.
testing::AssertionResult CellsShow(int row, int column, const std::u32string& characters, int colour = 8) {
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const int left = 8 * (column + static_cast<int>(i)) - 8;
        Glyph8x8 cell{};
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x) {
                if (ReadPixel(left + x, 8 * row - 8 + y) == colour) {
                    cell[static_cast<std::size_t>(y)] |= static_cast<std::uint8_t>(0x80 >> x);
                }
            }
        }
        if (cell != GlyphFor(characters[i])) {
            return testing::AssertionFailure()
                   << "cell " << column + static_cast<int>(i) << " of row " << row << " is not character U+"
                   << std::hex << static_cast<unsigned>(characters[i]);
        }
    }
    return testing::AssertionSuccess();
}

// Where the MessageLine starts a text of so many characters.
int MessageColumn(std::size_t characters) {
    return RoundHalfEven(21.0 - static_cast<double>(characters) / 2.0);
}

struct TextCase {
    const char* Name;
    std::string InFile;    // the colour's name, as the file holds it
    std::u32string Shown;  // what the screen shows for it
    std::string Typed;     // a comment typed, key by key
    std::string Written;   // what the file gets for it
};

const TextCase TextCases[] = {
    {"ascii", "Gold", U"Gold", "warm", "warm"},
    {"latin1", "Gr\xC3\xBCn", U"Grün", "Gr\xC3\xBCn", "Gr\xC3\xBCn"},
    {"euro", "Preis\xE2\x82\xAC", U"Preis€", "zy\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F\xE2\x82\xAC",
     "zy\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F\xE2\x82\xAC"},
    {"cjk", "\xE8\x89\xB2\xE5\xBD\xA9", U"色彩", "\xE8\x89\xB2\xE5\xBD\xA9", "\xE8\x89\xB2\xE5\xBD\xA9"},
    {"invalid", "Gr\x81n\xDB", U"Grün█", "Gr\x81n", "Gr\xC3\xBCn"},
};

class Utf8Text : public testing::TestWithParam<TextCase> {};

TEST_P(Utf8Text, NamesLoadAndShowByteForByte) {
    const TextCase& c = GetParam();
    const Session session(Declaration(c.InFile, "0.8", "0.5", "0.2"));
    const EditorRun run = session.Run({});
    EXPECT_EQ(TableRow(run.State->Table, 1).Name, c.InFile);
    EXPECT_EQ(run.State->MessageText, c.InFile);
    EXPECT_TRUE(CellsShow(12, MessageColumn(c.Shown.size()), c.Shown)) << "centred by characters";
}

TEST_P(Utf8Text, CommentsAreShownAsTypedAndSavedAsUtf8) {
    const TextCase& c = GetParam();
    const Session session(Declaration("Base", "0.8", "0.5", "0.2"));
    session.Run(Steps(KeyStep("S"), TypeSteps("Saved\r"), TypeSteps(c.Typed)));
    EXPECT_TRUE(CellsShow(12, 21, DecodeText(c.Typed)))
        << "a character the font lacks shows the fallback glyph";
    session.Run(Steps(KeyStep("S"), TypeSteps("Saved\r"), TypeSteps(c.Typed + "\r")));
    EXPECT_EQ(session.FileBytes(), Declaration("Base", "0.8", "0.5", "0.2") +
                                       "#declare Saved = color red 0.80 green 0.50 blue 0.20 // " +
                                       c.Written + " QEN designed color\r\n");
}

INSTANTIATE_TEST_SUITE_P(Names, Utf8Text, testing::ValuesIn(TextCases),
                         [](const auto& testCase) { return std::string(testCase.param.Name); });

TEST(Utf8TextLimits, ALongNameShowsItsFirstFortyCharacters) {
    std::string name;
    for (int i = 0; i < 45; ++i) name += "\xC3\xA9";
    const Session session(Declaration(name, "0.8", "0.5", "0.2"));
    session.Run({});
    EXPECT_TRUE(CellsShow(12, 1, std::u32string(40, U'é')));
}

}  // namespace

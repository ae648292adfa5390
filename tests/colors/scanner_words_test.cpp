// The word of the language the scanner gives each name and directive, when
// the same short names come again and again, alike in their first byte and
// length, and near the end of the bytes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "colors/language_words.h"
#include "colors/scene_scanner.h"

namespace {

// Words of the language and names that are none, of one to twelve bytes,
// many of them sharing a first byte and a length with another.
const std::vector<std::string> Names = {
    "rgb",      "rgbf",    "rgbt",    "rgbft",    "red",   "reD",        "rex",     "r",         "rg",
    "declare",  "DECLARE", "declarE", "declares", "local", "LOCAL",      "color",   "colour",    "COLOR",
    "Color7",   "Color8",  "Colour7", "colorx",   "green", "blue",       "blues",   "filter",    "transmit",
    "srgb",     "srgbft",  "x",       "pi",       "PI",    "Pi",         "include", "ColorABCD", "abcdefgh",
    "abcdefgi", "Z",       "_",       "é",        "aé",    "transmitted"};

// Every name and directive's word, in each order, is FindLanguageWord's.
void ExpectWordsOf(const std::string& text) {
    SceneScanner scanner;
    StartScanner(scanner, text);
    std::size_t seen = 0;
    for (; scanner.Current->Kind != TokenKind::End; Advance(scanner)) {
        const Token& token = *scanner.Current;
        if (token.Kind != TokenKind::Name && token.Kind != TokenKind::Directive) continue;
        ASSERT_EQ(token.Word, FindLanguageWord(token.Text)) << token.Text;
        ++seen;
    }
    EXPECT_GT(seen, 0u);
}

TEST(ScannerWords, EachNameHasTheWordOfItsOwnText) {
    std::string forward;
    std::string backward;
    std::string directives;
    for (std::size_t round = 0; round < 3; ++round) {
        for (std::size_t n = 0; n < Names.size(); ++n) {
            forward += Names[n] + (n % 4 == 0 ? " = " : " ");
            backward += Names[Names.size() - 1 - n] + ",<1>\n";
            directives += "#" + std::string(n % 3 == 0 ? " " : "") + Names[(n * 7) % Names.size()] + " x;\n";
        }
    }
    ExpectWordsOf(forward);
    ExpectWordsOf(backward);
    ExpectWordsOf(directives);
}

TEST(ScannerWords, NamesNearTheEndOfTheBytes) {
    for (const std::string& last : Names) {
        for (const std::string& before : {std::string("rgb"), std::string("Color7"), last}) {
            ExpectWordsOf(before + " " + last);
            ExpectWordsOf(before + " " + last + " ");
            ExpectWordsOf("#" + before + " " + last + ";");
        }
    }
}

TEST(ScannerWords, WordsOfTheLanguageAreFound) {
    for (const char* word : {"rgb", "declare", "DECLARE", "color", "red", "local"}) {
        SceneScanner scanner;
        const std::string text = std::string("x ") + word + " " + word + " y";
        StartScanner(scanner, text);
        Advance(scanner);
        ASSERT_NE(scanner.Current->Word, nullptr) << word;
        Advance(scanner);
        EXPECT_EQ(scanner.Current->Word, FindLanguageWord(word)) << word;
    }
}

}  // namespace

// The names a save may write: never a word the ray tracer reserves.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "colors/save_names.h"

namespace {

struct ListedWord {
    std::string Word;
    std::string Column;
};

// The repository's copy of the measured list, read here on its own.
std::vector<ListedWord> ListedWords() {
    std::ifstream list(QEN_SOURCE_DIR "/colors/reserved-words.tsv");
    std::vector<ListedWord> words;
    std::string line;
    while (std::getline(list, line)) {
        const std::size_t tab = line.find('\t');
        if (line.empty() || line[0] == '#' || tab == std::string::npos || line.starts_with("word\t"))
            continue;
        // Column is everything after the first tab, so the comparison with "newer" below needs
        // that word to end the line.
        words.push_back({line.substr(0, tab), line.substr(tab + 1)});
    }
    return words;
}

TEST(SavedNames, EveryWordTheRayTracerReservesIsRefusedInBothColumns) {
    const std::vector<ListedWord> words = ListedWords();
    // Without this check an unread list would leave the loop nothing to do and the test would
    // pass.
    ASSERT_GT(words.size(), 500u);
    int newer = 0;
    for (const ListedWord& listed : words) {
        SCOPED_TRACE(listed.Word + " (" + listed.Column + ")");
        EXPECT_EQ(CheckSavedName(listed.Word), NameCheck::ReservedWord);
        newer += listed.Column == "newer" ? 1 : 0;
    }
    EXPECT_GT(newer, 0) << "both columns are read";
}

// The look-up does not fold case, so one capital is enough to make a name differ from a reserved
// word. Underscores and digits do not stand in the way of a usable name.
TEST(SavedNames, WordsAreReservedInTheirOwnCaseOnly) {
    for (const char* name : {"Scale", "SCALE", "Cylinder", "Location_2", "sky_blue", "X1", "Clock"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(CheckSavedName(name), NameCheck::Usable);
    }
}

}  // namespace

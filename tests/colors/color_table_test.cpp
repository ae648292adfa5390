// The colour table: rows by number and the name look-up.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "colors/color_table.h"

namespace {

struct NameCase {
    std::string Key;
    int ColorCount;
    int Row;
};

TEST(FindColorName, FirstRowWhoseNameBeginsWithTheKey) {
    auto table = std::make_unique<ColorTable>();
    const char* names[] = {"Goldenrod", "Gold", "  Red", "RedDark", "Blue ", "Hidden"};
    for (int row = 1; row <= 6; ++row) {
        StoreRow(*table, row, {names[row - 1], "", "", ""});
    }
    const NameCase cases[] = {
        {"Gold", 5, 1},                           // a prefix of Goldenrod, which comes first
        {"gold", 5, 0},                           // case counts
        {"  Gold ", 5, 1},                        // blanks around the key are removed
        {"Goldenrods", 5, 0},                     // a name shorter than the key never matches
        {"Red", 5, 3},                            // blanks before a stored name are ignored
        {"RedD", 5, 4},       {" Blue  ", 5, 5},  // blanks after a stored name are not looked at
        {"Blue ", 5, 5},      {"", 5, 1},         // an empty key matches the first row
        {"   ", 5, 1},        {"", 0, 0},        {"Hidden", 5, 0},  // rows past the count are not searched
        {"Hidden", 6, 6},     {"Gold", 600, 1},  {"Gold", -3, 0},
    };
    for (const NameCase& c : cases) {
        EXPECT_EQ(FindColorName(*table, c.ColorCount, c.Key), c.Row)
            << "key '" << c.Key << "' among " << c.ColorCount;
    }
}

// The first row whose name begins with the key, looked for row by row.
int FirstRowBeginningWith(const std::vector<std::string>& names, int count, std::string key) {
    key.erase(0, key.find_first_not_of(' '));
    key.erase(key.find_last_not_of(' ') + 1);
    for (int row = 1; row <= std::min<int>(count, int(names.size())); ++row) {
        const std::string& name = names[std::size_t(row - 1)];
        const std::size_t first = name.find_first_not_of(' ');
        if (first != std::string::npos && name.compare(first, key.size(), key) == 0) return row;
        if (first == std::string::npos && key.empty()) return row;
    }
    return 0;
}

// The index of a large table finds what a look at every row finds: names
// that share more than their first 12 bytes, bytes from 128 up, names that
// repeat, blanks before them, rows saved after the index was made, and a
// count below the rows indexed.
TEST(FindColorName, TheIndexFindsWhatALookAtEveryRowFinds) {
    std::vector<std::string> names;
    std::uint32_t seed = 7;
    const auto next = [&seed] { return seed = seed * 1103515245u + 12345u; };
    const char* stems[] = {"Color", "ColorfulShadeOfBlue", "ColorfulShadeOfBlack", "Gr\xc3\xbcn", "  Gold", "Gold",
                           "Goldenrod", "A", "\xff\xfe", "Sky_"};
    for (int n = 0; n < 3000; ++n) {
        names.push_back(std::string(stems[next() % std::size(stems)]) + std::to_string(next() % 200));
    }
    auto table = std::make_unique<ColorTable>();
    for (int row = 1; row <= int(names.size()); ++row) StoreRow(*table, row, {names[std::size_t(row - 1)], "", "", ""});
    IndexNames(*table, 2500);
    std::vector<std::string> keys = {"", " ", "C", "Co", "Color", "Color1", "Color19", "Colorful", "ColorfulShadeOfBl",
                                     "ColorfulShadeOfBlu", "ColorfulShadeOfBlack1", "Gold", "  Gold1", "Golden",
                                     "Gr\xc3\xbc", "\xff", "Sky_1", "Zebra", "A1", "A10"};
    for (const std::string& name : names) keys.push_back(name.substr(0, 1 + next() % name.size()));
    for (int count : {3000, 2500, 1200, 1}) {
        for (const std::string& key : keys) {
            ASSERT_EQ(FindColorName(*table, count, key), FirstRowBeginningWith(names, count, key))
                << "key '" << key << "' among " << count;
        }
    }
    // A row stored over an indexed one goes by the new name.
    StoreRow(*table, 5, {"Unique_name", "", "", ""});
    names[4] = "Unique_name";
    EXPECT_EQ(FindColorName(*table, 3000, "Unique"), 5);
    EXPECT_EQ(FindColorName(*table, 3000, "Color1"), FirstRowBeginningWith(names, 3000, "Color1"));
}

// The index holds the rows in the order of their names without leading
// blanks, byte by byte (the shorter of two names first when one begins the
// other), and rows of one name in row order: names alike in their first 12
// bytes and beyond, bytes from 128 up, blanks only, rows never stored.
TEST(IndexNames, RowsInTheOrderOfTheirNamesThenOfTheirRows) {
    std::uint32_t seed = 11;
    const auto next = [&seed] { return seed = seed * 1103515245u + 12345u; };
    const char* stems[] = {"Color", "ColorfulShadeOf", "ColorfulShadeOfBlue", "\xc3\xbc", "  Gold", "Gold", "", "   ",
                           "\xff", "a", "Sky_"};
    for (int rows : {5, 40, 5000}) {
        SCOPED_TRACE(rows);
        auto table = std::make_unique<ColorTable>();
        std::vector<std::string> names(std::size_t(rows + 1));
        for (int row = 1; row <= rows; ++row) {
            if (next() % 17 == 0) continue;
            names[std::size_t(row)] = std::string(stems[next() % std::size(stems)]) + std::to_string(next() % 300);
            StoreRow(*table, row, {names[std::size_t(row)], "", "", ""});
        }
        StoreRow(*table, rows, {names[std::size_t(rows)], "", "", ""});
        std::vector<std::uint32_t> expected;
        for (int row = 1; row <= rows; ++row) expected.push_back(std::uint32_t(row));
        const auto key = [&names](std::uint32_t row) {
            const std::string& name = names[row];
            return name.substr(std::min(name.size(), name.find_first_not_of(' ')));
        };
        std::stable_sort(expected.begin(), expected.end(),
                         [&key](std::uint32_t a, std::uint32_t b) { return key(a) < key(b); });
        IndexNames(*table, rows);
        EXPECT_EQ(table->ByName, expected);
    }
}

TEST(TableRow, RowsOneToTheLastStored) {
    auto table = std::make_unique<ColorTable>();
    EXPECT_DEATH(TableRow(*table, 1), "");
    StoreRow(*table, 1, {"first", "", "", ""});
    StoreRow(*table, 100000, {"last", "", "", ""});
    EXPECT_EQ(RowCount(*table), 100000);
    EXPECT_EQ(TableRow(*table, 1).Name, "first");
    EXPECT_EQ(TableRow(*table, 100000).Name, "last");
    EXPECT_TRUE(TableRow(*table, 2).Name.empty());
    EXPECT_DEATH(TableRow(*table, 0), "");
    EXPECT_DEATH(TableRow(*table, 100001), "");
    EXPECT_DEATH(StoreRow(*table, 0, {}), "");
}

}  // namespace

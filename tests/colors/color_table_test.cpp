// The colour table: rows by number and the name look-up.
#include <gtest/gtest.h>

#include <memory>
#include <string>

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

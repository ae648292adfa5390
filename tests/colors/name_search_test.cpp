/*
 * Checks the search that goes from one matching name to the next, as repeated "find next" does.
 * The text may stand anywhere in a name and A to Z match in either case. The search starts at the
 * row after the given one, wraps from the count to row 1 and ends with the given row itself; 0
 * means no match.
 */
#include <gtest/gtest.h>

#include "colors/name_search.h"

namespace {

// Numbers the rows from 1 in the order of the names. The colour texts are fillers, since the
// search looks at names.
ColorTable Table(std::initializer_list<const char*> names) {
    ColorTable table;
    int row = 0;
    for (const char* name : names) StoreRow(table, ++row, ColorRecord{name, "0", "0", "0"});
    return table;
}

TEST(FindNameHolding, TheNextRowRoundTheTableOnce) {
    // "Sky" in row 2 is also part of "DeepSky" in row 5, so one text has two hits. After row 2 the
    // search tries 3, 4, then 5. "Rows" and "Past" lie beyond the count of 5 used below.
    const ColorTable table =
        Table({"Gold", "Sky", "ZOL Map Index #12", "Cr\xC3\xA8me", "DeepSky", "Rows", "Past"});
    struct Case {
        const char* Name;
        int Count, After;
        std::string Text;
        int Row;
    };
    const Case cases[] = {
        {"after the current row", 5, 1, "sky", 2},
        {"on from the one after", 5, 2, "SKY", 5},
        {"round to the current row itself", 5, 2, "sk", 5},
        {"the current row last", 5, 5, "deep", 5},
        {"from no row: the first", 5, 0, "gold", 1},
        {"blanks and signs inside a name", 5, 1, "index #1", 3},
        {"letters beyond A to Z as they are", 5, 1, "cr\xC3\xA8me", 4},
        {"... and not folded", 5, 1, "CR\xC3\x88ME", 0},
        {"longer than every name", 5, 1, "GoldenrodGoldenrod", 0},
        {"an empty text finds nothing", 5, 1, "", 0},
        {"rows past the count are not looked at", 5, 1, "past", 0},
        {"a row number past the count", 5, 9, "gold", 1},
        {"no colours", 0, 0, "gold", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(FindNameHolding(table, c.Count, c.After, c.Text), c.Row);
    }
}

}  // namespace

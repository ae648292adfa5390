/*
 * Checks the order in which a start file name is chosen: the command tail without its leading
 * blanks, then the HLV text, then COLORS.DAT.
 */
#include <gtest/gtest.h>

#include "app/qen.h"

namespace {

struct StartNameCase {
    const char* Tail;
    const char* Hlv;
    const char* Expected;
};

constexpr StartNameCase StartNameCases[] = {
    {"", "", "COLORS.DAT"},
    {"   ", "", "COLORS.DAT"},
    {"", "/home/ann/scenes/warm.dat", "/home/ann/scenes/warm.dat"},
    {"my.dat", "/home/ann/scenes/warm.dat", "my.dat"},
    // Names keep their case; inner and trailing blanks stay part of the name.
    {"   my.dat", "", "my.dat"},
    {"one.dat two.dat", "", "one.dat two.dat"},
    {"  trail.dat  ", "", "trail.dat  "},
};

TEST(StartName, CommandTailThenHlvThenDefault) {
    for (const auto& c : StartNameCases) {
        // The message quotes both texts, so that blanks in a failing tail can be seen.
        EXPECT_EQ(StartFileName(c.Tail, c.Hlv), c.Expected)
            << "tail '" << c.Tail << "' HLV '" << c.Hlv << "'";
    }
}

}  // namespace

// The bytes of a colour file as the reader takes them from the input channel.
#include <gtest/gtest.h>

#include <string>

#include "colors/color_file_reader.h"
#include "platform/text_files.h"
#include "tests/support/scratch_directory.h"

namespace {

std::string BytesOf(const std::string& bytes) {
    OpenReadBuffer(bytes);
    std::string read = ReadAllBytes();
    CloseRead();
    return read;
}

TEST(ReadAllBytes, ByteTwentySixEndsTheFile) {
    const struct {
        std::string Bytes;
        std::string Read;
    } cases[] = {
        {"ab\x1a"
         "cd\r\nef",
         "ab"},
        {"\x1a"
         "abc",
         ""},
        {"a\r\n\x1a", "a\r\n"},
        {"\"x\x1a"
         "y\"",
         "\"x"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BytesOf(c.Bytes), c.Read) << "bytes: " << testing::PrintToString(c.Bytes);
    }
}

TEST(ReadAllBytes, ColoursAcrossReadsOfTheFile) {
    // Sizes chosen so that a declaration and the byte 26 straddle the points
    // where the channel reads the next block of the file.
    ScratchDirectory scratch;
    const std::string first = "//" + std::string(65520, 'x') + "\r\n";
    const std::string declaration = "#declare Across = rgb <0.25, 0.5, 1>;\r\n";
    const std::string second = "/*" + std::string(200000, 'y') + "*/\n\r";
    scratch.Write("long.dat", first + declaration + second +
                                  "#declare Z = rgb 1\x1a"
                                  "#declare Ignored = rgb 0;");
    ASSERT_TRUE(OpenRead(scratch.PathOf("long.dat")));
    const std::string bytes = ReadAllBytes();
    CloseRead();
    ColorTable table;
    const ColorsRead read = ReadColors(bytes, table, "QEN");
    ASSERT_EQ(read.Colors, 2);
    EXPECT_EQ(TableRow(table, 1).Name, "Across");
    EXPECT_EQ(TableRow(table, 1).BlueText, "1");
    EXPECT_EQ(TableRow(table, 2).Name, "Z");
}

}  // namespace

// qen-shot's picture of the screen's colours: 6-bit levels while every
// pixel shows an entry set from levels, 8-bit values once one shows an entry
// set with 8 bits (the "as rendered" look).
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "platform/memory/memory_machine.h"
#include "platform/screen_services.h"
#include "tests/support/scratch_directory.h"
#include "tools/qen_shot/shot_picture.h"

namespace {

struct Ppm {
    std::string Header;
    std::string Pixels;
    // Screen pixel (x, y) as "r,g,b".
    std::string At(int x, int y) const {
        const std::size_t at = static_cast<std::size_t>((y * ScreenWidth + x) * 3);
        const auto value = [&](std::size_t i) {
            return std::to_string(static_cast<unsigned char>(Pixels[at + i]));
        };
        return value(0) + "," + value(1) + "," + value(2);
    }
};

Ppm ReadPpm(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), {}};
    std::size_t end = 0;
    for (int lines = 0; lines < 3 && end != std::string::npos; ++lines) end = bytes.find('\n', end) + 1;
    return {bytes.substr(0, end), bytes.substr(end)};
}

TEST(ShotPicture, LevelsStateTheirScale) {
    ScratchDirectory scratch;
    const std::string path = scratch.PathOf("levels.ppm");
    ResetMachine(MachineSetup{});
    SetPaletteEntry(1, 42 + 256 * 21 + 65536 * 63);
    FillBox(0, 0, 9, 9, 1);
    // Set with 8 bits, but on no pixel yet.
    SetPaletteColor(2, {200, 100, 50});

    ASSERT_TRUE(WriteLevelsPpm(path));
    Ppm levels = ReadPpm(path);
    EXPECT_EQ(levels.Header, "P6\n320 200\n63\n");
    ASSERT_EQ(levels.Pixels.size(), 320u * 200u * 3u);
    EXPECT_EQ(levels.At(5, 5), "42,21,63");
    EXPECT_EQ(levels.At(100, 100), "0,0,0");

    FillBox(20, 0, 29, 9, 2);
    ASSERT_TRUE(WriteLevelsPpm(path));
    levels = ReadPpm(path);
    EXPECT_EQ(levels.Header, "P6\n320 200\n255\n");
    EXPECT_EQ(levels.At(25, 5), "200,100,50");
    EXPECT_EQ(levels.At(5, 5), "170,85,255") << "levels as the screen shows them";
}

}  // namespace

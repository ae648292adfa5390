// Pictures read back from PNG files as plain RGB pixels, and what tells two
// of them apart, so tests compare what a picture shows, not how it is packed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct RgbPicture {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint32_t> Pixels;  // 0xRRGGBB, row by row
    std::uint32_t At(int x, int y) const {
        return Pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(Width) +
                      static_cast<std::size_t>(x)];
    }
};

// Any PNG, as 8-bit RGB; nothing when it cannot be read.
std::optional<RgbPicture> ReadPngPicture(const std::string& path);

// Empty when both show the same pixels; otherwise the sizes, or how many
// pixels differ and the first few of them, in reading order.
std::string PictureDifference(const RgbPicture& expected, const RgbPicture& actual, int shown = 5);

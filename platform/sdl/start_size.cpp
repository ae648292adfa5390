#include "platform/sdl/start_size.h"

#include <algorithm>
#include <cstdint>
#include <numeric>

namespace {

constexpr int PictureWidth = 320;
constexpr int PictureHeight = 240;
constexpr int LeastMultiple = 2;
// The share of the usable area the window may take: three quarters.
constexpr std::int64_t RoomNumerator = 3;
constexpr std::int64_t RoomDenominator = 4;
constexpr int LargestScale = 16;
// Beyond any display: keeps the products below in range.
constexpr std::int64_t LargestUsable = 1 << 20;

std::int64_t Room(int usable, int scale) {
    const std::int64_t pixels = std::clamp<std::int64_t>(usable, 0, LargestUsable) * scale;
    return pixels * RoomNumerator / RoomDenominator;
}

}  // namespace

WindowSize StartWindowSize(int usableWidth, int usableHeight, int scale) {
    scale = std::clamp(scale, 1, LargestScale);
    const std::int64_t fits = std::min(Room(usableWidth, scale) / PictureWidth, Room(usableHeight, scale) / PictureHeight);
    // Multiples of step give whole sizes in units: 320 and 240 share 80.
    const int step = scale / std::gcd(scale, std::gcd(PictureWidth, PictureHeight));
    const int least = LeastMultiple * scale;
    const int multiple = std::max(static_cast<int>(fits / step * step), least);
    return {PictureWidth * multiple / scale, PictureHeight * multiple / scale};
}

// The window's icon: the desktop entry's picture, pre-rendered.
#pragma once

#include <array>
#include <cstdint>

constexpr int WindowIconSize = 32;
// Row by row from the top, each pixel 0xAARRGGBB.
extern const std::array<std::uint32_t, WindowIconSize * WindowIconSize> WindowIconPixels;

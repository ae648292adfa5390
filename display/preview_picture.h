// The shaded sphere on its floor, and the shade ramp that colours it through
// palette entries 18 to 255.
#pragma once

#include <array>
#include <cstdint>

#include "platform/screen_services.h"

// The preview rectangle (80, 101) to (240, 161) sized: 4 + 161 * 61 bytes as
// (9825 - 1) / 2 words.
constexpr int PictureWords = 4912;
using PictureBuffer = std::array<std::uint16_t, PictureWords>;

constexpr int PictureWidth = 159;
constexpr int PictureHeight = 59;
// The top-left pixel, one in from the sunken preview frame.
constexpr int PictureLeft = 81;
constexpr int PictureTop = 102;

// The picture as stored: the block image (159 x 59) in its words.
void FillPictureBuffer(PictureBuffer& buffer);
// The one drawing of the picture, at (81, 102), by exclusive-or.
void DrawPreviewPicture(const PictureBuffer& buffer);

// Picture pixel (x, y), 0 <= x < 159, 0 <= y < 59: lies on the sphere.
bool OnSphere(int x, int y);
// The palette index the picture holds at (x, y).
std::uint8_t PictureIndex(int x, int y);

/*
 * Sizes a rectangle of a fixed shape to the window with Fitted, then places it with Centred.
 * Negative window sizes count as 0, which gives an empty rectangle.
 */
#include "platform/sdl/letterbox.h"

#include <algorithm>
#include <cstdint>

namespace {

// n * num / den rounded to the nearest, for non-negative n.
int Scaled(int n, int num, int den) {
    // Adding den before dividing by 2 * den rounds to the nearest: 5 * 3 / 4 gives 34 / 8 = 4.
    const std::int64_t scaled = (static_cast<std::int64_t>(n) * num * 2 + den) / (2 * den);
    return static_cast<int>(scaled);
}

// The largest rectangle of this shape (width : height) that fits, unplaced.
ContentRect Fitted(int w, int h, int shapeWidth, int shapeHeight) {
    ContentRect rect;
    // Compares the shapes by cross-multiplying: 1920 x 1080 at 4:3 gives 5760 > 4320, so the
    // height limits and the width becomes 1440.
    if (static_cast<std::int64_t>(w) * shapeHeight <= static_cast<std::int64_t>(h) * shapeWidth) {
        rect.Width = w;
        rect.Height = std::min(Scaled(w, shapeHeight, shapeWidth), h);
    } else {
        rect.Height = h;
        rect.Width = std::min(Scaled(h, shapeWidth, shapeHeight), w);
    }
    return rect;
}

ContentRect Centred(ContentRect rect, int w, int h) {
    rect.Left = (w - rect.Width) / 2;
    rect.Top = (h - rect.Height) / 2;
    return rect;
}

}  // namespace

ContentRect LetterboxRect(int windowWidth, int windowHeight) {
    const int w = std::max(windowWidth, 0);
    const int h = std::max(windowHeight, 0);
    return Centred(Fitted(w, h, 4, 3), w, h);
}

ContentRect TextScreenRect(int windowWidth, int windowHeight) {
    constexpr int Width = 640;
    constexpr int Height = 400;
    const int w = std::max(windowWidth, 0);
    const int h = std::max(windowHeight, 0);
    // For 1920 x 1080, min(3, 2) = 2 blocks: 1280 x 800 at 320, 140.
    const int blocks = std::min(w / Width, h / Height);
    if (blocks < 1) return Centred(Fitted(w, h, Width, Height), w, h);
    return Centred({0, 0, Width * blocks, Height * blocks}, w, h);
}

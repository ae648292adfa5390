#include "platform/sdl/letterbox.h"

#include <algorithm>
#include <cstdint>

namespace {

// n * num / den rounded to the nearest, for non-negative n.
int Scaled(int n, int num, int den) {
    const std::int64_t scaled = (static_cast<std::int64_t>(n) * num * 2 + den) / (2 * den);
    return static_cast<int>(scaled);
}

}  // namespace

ContentRect LetterboxRect(int windowWidth, int windowHeight) {
    const int w = std::max(windowWidth, 0);
    const int h = std::max(windowHeight, 0);
    ContentRect rect;
    if (static_cast<std::int64_t>(w) * 3 <= static_cast<std::int64_t>(h) * 4) {
        rect.Width = w;
        rect.Height = std::min(Scaled(w, 3, 4), h);
    } else {
        rect.Height = h;
        rect.Width = std::min(Scaled(h, 4, 3), w);
    }
    rect.Left = (w - rect.Width) / 2;
    rect.Top = (h - rect.Height) / 2;
    return rect;
}

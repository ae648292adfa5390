#include "display/bevel_box.h"

#include <cstdlib>

#include "platform/screen_services.h"

namespace {

constexpr int LightEdge = 15;
constexpr int DarkEdge = 8;
constexpr int BlankFill = 7;

// One outline: left and top in the first colour, then bottom and right in the
// second, so the top-right and bottom-left corners end in the second.
void DrawOutline(int x1, int y1, int x2, int y2, int first, int second) {
    DrawLine(x1, y1, x1, y2, first);
    DrawLine(x1, y1, x2, y1, first);
    DrawLine(x1, y2, x2, y2, second);
    DrawLine(x2, y1, x2, y2, second);
}

}  // namespace

void BevelBox(int x1, int y1, int x2, int y2, std::int16_t depth) {
    const bool sunken = depth < 0;
    const int outlines = std::abs(int{depth});
    if (outlines == 0) {
        // Narrower than the box by one pixel each side, but taller by one.
        FillBox(x1 + 1, y1 - 1, x2 - 1, y2 + 1, BlankFill);
        return;
    }
    const int first = sunken ? DarkEdge : LightEdge;
    const int second = sunken ? LightEdge : DarkEdge;
    for (int i = 0; i < outlines; ++i) {
        DrawOutline(x1 + i, y1 + i, x2 - i, y2 - i, first, second);
    }
}

/*
 * Scales a window point to the driver's range, each axis on its own; points in the black borders
 * land on the nearest edge.
 */
#include "platform/sdl/mouse_mapping.h"

#include <algorithm>
#include <cstdint>

namespace {

// floor((w - start) * range / size), clamped to 0 .. range - 1.
int MapAxis(int w, int start, int size, int range) {
    // An empty rectangle would otherwise divide by zero below.
    if (size <= 0) return 0;
    const std::int64_t offset = static_cast<std::int64_t>(w) - start;
    if (offset < 0) return 0;
    // With start 240 and size 1440, w = 960 gives 720 * 640 / 1440 = 320.
    const std::int64_t mapped = offset * range / size;
    return static_cast<int>(std::min<std::int64_t>(mapped, range - 1));
}

}  // namespace

DriverPosition MapMouse(int windowX, int windowY, const ContentRect& content) {
    return {MapAxis(windowX, content.Left, content.Width, 640),
            MapAxis(windowY, content.Top, content.Height, 200)};
}

int ButtonMaskBit(int sdlButton) {
    switch (sdlButton) {
        case 1: return 1;
        case 2: return 4;
        case 3: return 2;
        default: return 0;
    }
}

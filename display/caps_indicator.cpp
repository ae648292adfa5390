/*
 * Draws a one-outline bevel box and then a word over it, in whatever text colour is current.
 */
#include "display/caps_indicator.h"

#include "display/bevel_box.h"
#include "platform/screen_services.h"

namespace {

constexpr int BoxLeft = 6;
constexpr int BoxTop = 182;
constexpr int BoxRight = 40;
constexpr int BoxBottom = 192;
constexpr int WordRow = 24;
constexpr int WordColumn = 2;

}  // namespace

void DrawCapsIndicator(bool on) {
    std::int16_t depth = on ? 1 : -1;
    BevelBox(BoxLeft, BoxTop, BoxRight, BoxBottom, depth);
    MoveCursor(WordRow, WordColumn);
    // Equal lengths, so each word overwrites the other.
    PrintText(on ? "CAPS" : "caps", false);
}

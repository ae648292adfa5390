/*
 * Checks how the list of SDL video drivers is filtered and joined with commas, and how a driver
 * list given as text is read.
 */
#include <gtest/gtest.h>

#include "platform/sdl/video_drivers.h"

namespace {

TEST(VideoDrivers, OnlyDriversThatShowAWindowInTheirOrder) {
    const std::vector<std::string> sdl = {"x11", "wayland", "KMSDRM", "offscreen", "dummy", "evdev"};
    struct Case {
        const char* Name;
        std::vector<std::string> Available;
        WaylandUse Wayland;
        std::string Order;
    };
    // Preferred only moves Wayland to the front and never adds it; the others keep their order. An
    // empty result means no driver can show a window.
    const Case cases[] = {
        {"SDL's order", sdl, WaylandUse::Usable, "x11,wayland,KMSDRM"},
        {"the session's own Wayland first", sdl, WaylandUse::Preferred, "wayland,x11,KMSDRM"},
        {"an unusable compositor left out", sdl, WaylandUse::Unusable, "x11,KMSDRM"},
        {"already first", {"wayland", "x11"}, WaylandUse::Preferred, "wayland,x11"},
        {"no Wayland driver to prefer", {"x11", "dummy"}, WaylandUse::Preferred, "x11"},
        {"none that shows", {"offscreen", "dummy"}, WaylandUse::Usable, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(VisibleVideoDrivers(c.Available, c.Wayland), c.Order);
    }
}

TEST(VideoDrivers, AListNamesWaylandInAnyCase) {
    // Whole entries between commas are compared, so neither "waylandish" nor "way,land" counts.
    for (const char* list : {"wayland", "Wayland", "x11,wayland", "WAYLAND,x11"}) EXPECT_TRUE(NamesWayland(list)) << list;
    for (const char* list : {"", "x11", "waylandish", "way,land"}) EXPECT_FALSE(NamesWayland(list)) << list;
}

TEST(VideoDrivers, AnEmptyNameCountsAsNone) {
    // std::getenv returns null for an unset variable; null and an empty text give the same result.
    EXPECT_EQ(NamedVideoDrivers(nullptr), "");
    EXPECT_EQ(NamedVideoDrivers(""), "");
    EXPECT_EQ(NamedVideoDrivers("x11"), "x11");
}

}  // namespace

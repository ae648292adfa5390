#include <gtest/gtest.h>

#include "platform/sdl/video_drivers.h"

namespace {

TEST(VideoDrivers, OnlyDriversThatShowAWindowInTheirOrder) {
    EXPECT_EQ(VisibleVideoDrivers({"x11", "wayland", "KMSDRM", "offscreen", "dummy", "evdev"}),
              "x11,wayland,KMSDRM");
    EXPECT_EQ(VisibleVideoDrivers({"wayland", "x11"}), "wayland,x11");
    EXPECT_EQ(VisibleVideoDrivers({"offscreen", "dummy"}), "");
}

TEST(VideoDrivers, AnEmptyNameCountsAsNone) {
    EXPECT_EQ(NamedVideoDrivers(nullptr), "");
    EXPECT_EQ(NamedVideoDrivers(""), "");
    EXPECT_EQ(NamedVideoDrivers("x11"), "x11");
}

}  // namespace

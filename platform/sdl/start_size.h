// The window's size when it opens: the largest whole multiple of the 4:3
// picture (320 x 240 pixels) that fits in three quarters of the usable area of
// the display, so every screen pixel is a sharp block and the desktop keeps
// room around the window; never below twice the picture.
#pragma once

struct WindowSize {
    int Width = 0;
    int Height = 0;
};

// The usable area and the result are in window units; scale is the display's
// pixels per unit (2 on a HiDPI display that counts in units of two pixels).
// The multiple is one of device pixels, in units the nearest size at or below
// it that is whole.
WindowSize StartWindowSize(int usableWidth, int usableHeight, int scale);

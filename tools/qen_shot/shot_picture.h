// What qen-shot writes besides the plain PNG of the screen.
#pragma once

#include <string>

// The graphics screen through the palette, each pixel a 5 x 6 block, so the
// 1600 x 1200 picture has the 4:3 shape the screen has on a monitor.
bool WriteAspectPng(const std::string& path);
// The graphics screen's red, green and blue, 320 x 200, as a binary PPM:
// the 6-bit levels with maxval 63 while every pixel shows an entry set from
// levels, else the 8-bit values with maxval 255. False in text mode.
bool WriteLevelsPpm(const std::string& path);
// The text screen as plain lines, as the editor leaves it when it ends.
bool WriteTextScreenLines(const std::string& path);

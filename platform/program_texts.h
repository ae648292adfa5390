// What the program says about its own use, on the terminal and in the
// usage ending alike.
#pragma once

inline constexpr const char* UsageLine = "Usage: qen [OPTION]... [FILE]";
// The line after an error.
inline constexpr const char* HelpHint = "Try 'qen --help'.";

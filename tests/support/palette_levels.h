// The palette as the tests read it: packed 6-bit levels for the entries set
// from levels, and entries shown as their three components.
#pragma once

#include <array>
#include <cstdint>
#include <ostream>

#include "platform/video_memory.h"

// Entry index as packed 6-bit levels; -1 for an entry set with 8-bit
// components.
inline std::int32_t EntryLevel(int index) { return EntryLevels(Video(), index).value_or(-1); }

inline std::array<std::int32_t, 256> PaletteLevels() {
    std::array<std::int32_t, 256> levels{};
    for (int i = 0; i < 256; ++i) levels[static_cast<std::size_t>(i)] = EntryLevel(i);
    return levels;
}

// gtest shows an entry as its three components.
inline void PrintTo(const PaletteColor& c, std::ostream* out) {
    *out << "{" << int{c.Red} << ", " << int{c.Green} << ", " << int{c.Blue} << "}";
}

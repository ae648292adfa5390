// Finding a colour by a part of its name.
#pragma once

#include <string_view>

#include "colors/color_table.h"

// The first row after row `after` whose name holds the text, the letters A
// to Z matched in either case. The search goes once round: on from row 1
// after row colorCount, and row `after` itself last. 0 when no name holds it,
// and for an empty text.
int FindNameHolding(const ColorTable& table, int colorCount, int after, std::string_view text);

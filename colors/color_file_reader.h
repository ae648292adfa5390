// Loading a colour file into the ColorTable.
#pragma once

#include <string>
#include <string_view>

#include "colors/color_declarations.h"
#include "colors/editor_state.h"

// Reads InputFileName into rows 1 to n; ColorCount = n, CurrentIndex = 1,
// LastInputFile = the name. When some colour declarations could not be read,
// MessageText says how many. False, with the state unchanged, when the file
// cannot be opened.
bool LoadColorFile(EditorState& state);

// The bytes left on the open input channel, up to its end of file; room for
// the expected number of them is made at once.
std::string ReadAllBytes(std::size_t expected = 0);

// The colours of the bytes in rows 1 to n, as the dialect reads them; the
// number of colours and of colour declarations that could not be read.
struct ColorsRead {
    int Colors = 0;
    int Unreadable = 0;
    // How a declaration added at the end must look.
    OutputStyle Style;
};
ColorsRead ReadColors(std::string_view bytes, ColorTable& table, const std::string& dialect);

// "3 colors could not be read." ("1 color ..."); empty for none.
std::string UnreadableMessage(int count);

// The map dialect: one line of three whole numbers 0 to 255 into row next,
// which then grows by 1; anything else changes nothing.
void ParseMapLine(std::string_view line, ColorTable& table, int& next);
int ReadMapLines(std::string_view bytes, ColorTable& table);

// "ZOL" when the last path component of the name has MAP (any case) after its
// first "."; otherwise "QEN".
std::string DialectForFileName(const std::string& name);

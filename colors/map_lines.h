// The palette map dialect: lines of three whole numbers 0 to 255, one
// colour each, named by their row.
#pragma once

#include <string>
#include <string_view>

#include "colors/color_table.h"
#include "colors/file_dialect.h"

// The map dialect: one line of three whole numbers 0 to 255 into row next,
// which then grows by 1; anything else changes nothing.
void ParseMapLine(std::string_view line, ColorTable& table, int& next);
int ReadMapLines(std::string_view bytes, ColorTable& table);

// Map lines given a piece of the file at a time. A line longer than
// TokenLimit is no map line.
struct MapLineReader {
    std::string Line;
    bool Overlong = false;
    int Next = 1;
};
void FeedMapBytes(MapLineReader& reader, std::string_view piece, ColorTable& table);
// The last line; the number of colours.
int FinishMapLines(MapLineReader& reader, ColorTable& table);

// PaletteMap when the last path component of the name has MAP (any case)
// after its first "."; otherwise Declarations.
FileDialect DialectForFileName(const std::string& name);

// Loading a colour file into the ColorTable.
#pragma once

#include <string>
#include <string_view>

#include "app/editor_state.h"

// Reads InputFileName into rows 1 to n; ColorCount = n, CurrentIndex = 1,
// LastInputFile = the name that opened. When the file cannot be opened the
// input-file prompt asks for another name (or ends the program). More than
// 512 colours: the first 512 are kept and MessageText says so.
void ReadColorFile(EditorState& state);

// Reads the next item of the open input channel (commas, line ends and
// quotes as the reader's grammar gives them). False when no item is left.
bool ReadItem(std::string& item);
// The same without a copy where it can: item views the channel's bytes
// (valid until the next use of the channel) or else storage.
bool ReadItemView(std::string& storage, std::string_view& item);

// Stores one colour from one item into row next and adds 1 to next, or
// changes nothing. dialect "QEN" reads declarations, anything else map lines.
// A colour found while next is past the last row is counted, not stored.
void ParseColorLine(const std::string& item, ColorTable& table, int& next,
                    const std::string& dialect);
void ParseColorItem(std::string_view item, ColorTable& table, int& next,
                    const std::string& dialect);

// Every item left on the open input channel through ParseColorLine from row
// 1 on; the number of colours found, those past the last row included.
int ReadColorItems(ColorTable& table, const std::string& dialect);

// "ZOL" when the last path component of the name has MAP (any case) after its
// first "."; otherwise "QEN".
std::string DialectForFileName(const std::string& name);

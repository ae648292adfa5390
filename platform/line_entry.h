// The keyboard line entry of the dialogs.
#pragma once

#include <string>

// Returns the typed text at Enter, as UTF-8, blanks included, possibly empty; the
// cursor then goes to column 1 of the next row. Esc erases the entry, except
// that with escLeavesWhenEmpty an Esc on an empty entry returns the text Esc.
std::string ReadLine(bool escLeavesWhenEmpty = false);

// The entry of a file name: as ReadLine, but Tab completes the name as a
// shell does, from the names in its folder: what all the names that begin as
// typed share is added; a Tab that adds nothing beeps, and a second one
// lists those names on the entry's row until the next key. While the entry
// is empty, hint stands in its place in hintColour.
std::string ReadFileName(bool escLeavesWhenEmpty, const std::string& hint = {}, int hintColour = 15);

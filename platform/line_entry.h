// The keyboard line entry of the dialogs.
#pragma once

#include <string>

// Returns the typed text at Enter, as UTF-8, blanks included, possibly empty; the
// cursor then goes to column 1 of the next row. Esc erases the entry, except
// that with escLeavesWhenEmpty an Esc on an empty entry returns the text Esc.
std::string ReadLine(bool escLeavesWhenEmpty = false);

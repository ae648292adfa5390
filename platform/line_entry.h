// The keyboard line entry of the dialogs.
#pragma once

#include <string>

// Returns the typed text at Enter, as UTF-8, blanks included, possibly empty; the
// cursor then goes to column 1 of the next row. Esc erases the entry, except
// that with escLeavesWhenEmpty an Esc on an empty entry returns the text Esc.
std::string ReadLine(bool escLeavesWhenEmpty = false);

// How a file name is asked for.
struct FileNameEntry {
    bool EscLeavesWhenEmpty = false;
    // Stands in place of the empty entry, in its own colour.
    std::string Hint;
    int HintColour = 15;
    // The cells of the entry's row the list of matching names takes, for a
    // moment, centred: the prompt's own.
    int ListColumn = 1;
    int ListWidth = 40;
};

// The entry of a file name: as ReadLine, but Tab completes the name as a
// shell does, from the names in its folder: what all the names that begin as
// typed share is added; a Tab that adds nothing beeps, and a second one
// lists those names until the next key.
std::string ReadFileName(const FileNameEntry& how);

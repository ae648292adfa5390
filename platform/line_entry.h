// The keyboard line entry of the dialogs.
#pragma once

#include <optional>
#include <string>

// What Esc does in the entry.
enum class EscInEntry {
    Erases,           // erases the entry, which goes on
    LeavesWhenEmpty,  // erases it; on an empty entry leaves
    Leaves,           // leaves at once
};

// Returns the typed text at Enter, as UTF-8, blanks included, possibly empty,
// or nothing when Esc left the entry; the cursor then goes to column 1 of the
// next row. The entry starts holding start, shown, with the cursor after it,
// ready to be corrected.
std::optional<std::string> ReadLine(EscInEntry esc = EscInEntry::Erases, const std::string& start = {});

// How a file name is asked for.
struct FileNameEntry {
    EscInEntry Esc = EscInEntry::Erases;
    // Stands in place of the empty entry, in its own colour.
    std::string Hint;
    int HintColour = 15;
    // Where the list of matching names stands for a moment, centred: these
    // cells of the entry's row, on a band of pixel rows (at least the row's
    // own) cleared to colour 0.
    int ListColumn = 1;
    int ListWidth = 40;
    int ListTop = 0;
    int ListBottom = 0;
};

// The entry of a file name: as ReadLine, but Tab completes the name as a
// shell does, from the names in its folder: what all the names that begin as
// typed share is added; a Tab that adds nothing beeps, and a second one
// lists those names until the next key.
std::optional<std::string> ReadFileName(const FileNameEntry& how);

// The keyboard line entry of the dialogs.
#pragma once

#include <string>

// What Esc does in the entry. Typed text never holds the Esc character, so
// the text Esc returned means the entry was left.
enum class EscInEntry {
    Erases,           // erases the entry, which goes on
    LeavesWhenEmpty,  // erases it; on an empty entry returns the text Esc
    Leaves,           // returns the text Esc at once
};

// Returns the typed text at Enter, as UTF-8, blanks included, possibly empty; the
// cursor then goes to column 1 of the next row. The entry starts holding
// start, shown, with the cursor after it, ready to be corrected.
std::string ReadLine(EscInEntry esc = EscInEntry::Erases, const std::string& start = {});

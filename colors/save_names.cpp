/*
 * Turns typed text into a name for a declaration and finds what, if anything, rules it out.
 * SavedName goes first, because CheckSavedName refuses the spaces it replaces; the result of the
 * check then picks the message.
 */
#include "colors/save_names.h"

#include <algorithm>

#include "colors/blanks.h"
#include "colors/language_words.h"

namespace {

bool IsNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

}  // namespace

std::string SavedName(std::string_view typed) {
    std::string name(WithoutBlanksAtEnds(typed));
    // Each space gets its own underscore: two in a row become two.
    std::replace(name.begin(), name.end(), ' ', '_');
    return name;
}

NameCheck CheckSavedName(const std::string& name) {
    // Tested first: all_of holds for an empty name, and the digit test needs a first character.
    if (name.empty()) {
        return NameCheck::Empty;
    }
    if (!std::all_of(name.begin(), name.end(), IsNameCharacter)) {
        return NameCheck::BadCharacter;
    }
    if (name[0] >= '0' && name[0] <= '9') {
        return NameCheck::LeadingDigit;
    }
    // The capitals of the reader's words (RED, COLOR) would read back as
    // those words here, though the ray tracer takes them as names.
    if (IsReservedWord(name) || FindLanguageWord(name) != nullptr) {
        return NameCheck::ReservedWord;
    }
    return NameCheck::Usable;
}

std::string RefusalMessage(NameCheck check) {
    switch (check) {
        case NameCheck::BadCharacter: return "Use only A-Z, a-z, 0-9 and _.";
        case NameCheck::LeadingDigit: return "A name can't begin with a digit.";
        case NameCheck::ReservedWord: return "That name is a reserved word.";
        // Usable and Empty give no text.
        default: return {};
    }
}

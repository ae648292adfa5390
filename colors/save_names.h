// The name a colour is saved under: one the ray tracer can use.
#pragma once

#include <string>
#include <string_view>

enum class NameCheck { Usable, Empty, BadCharacter, LeadingDigit, ReservedWord };

// Blanks at both ends go, blanks inside become "_".
std::string SavedName(std::string_view typed);
// Letters, digits and "_" only, no digit first, no word of the language.
NameCheck CheckSavedName(const std::string& name);
// What the user is told when a name is refused; empty for the others.
std::string RefusalMessage(NameCheck check);

// Finding a colour by a part of its name: Ctrl+F or "/" asks, F3 or Ctrl+G
// finds the next one again.
#pragma once

#include <string>

#include "app/editor_state.h"

void FindCommand(EditorState& state);
// Asks as FindCommand does while nothing has been looked for.
void FindAgainCommand(EditorState& state);

// "Not found: TEXT", within the MessageLine.
std::string NotFoundMessage(const std::string& text);

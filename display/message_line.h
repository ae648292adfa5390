// The one-line message centred in a sunken box on a text row (always 12).
#pragma once

#include <string>

constexpr int MessageRow = 12;

// An empty text clears instead. Texts longer than 40 characters show their
// first 40.
void ShowMessage(int row, const std::string& text);
void ClearMessage(int row);

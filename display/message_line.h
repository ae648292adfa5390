// The one-line message centred in a sunken box on a text row (always 12).
#pragma once

#include <cstddef>
#include <string>

constexpr int MessageRow = 12;
// The cells ClearMessage blanks (columns 4 to 37): a longer message would
// leave parts of itself behind.
constexpr std::size_t MessageCells = 34;

// An empty text clears instead. Texts longer than 40 characters show their
// first 40.
void ShowMessage(int row, const std::string& text);
void ClearMessage(int row);
// The pixel rows a message's box on this row takes.
int MessageBoxTop(int row);
int MessageBoxBottom(int row);

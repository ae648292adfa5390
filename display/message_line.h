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

// A prompt on row 12: the words and that many blanks, with the cursor moved
// back over the blanks so the typed text starts right after the words.
void ShowPrompt(const std::string& words, int blanks);

// lead and text within the MessageCells; a text too long for them keeps its
// start (or, with keepEnd, its end) and "..." stands for the rest.
std::string FittedMessage(const std::string& lead, const std::string& text, bool keepEnd = false);

/*
 * Centres a text on a row inside a sunken box, or blanks the row's message area when the text is
 * empty. Prompts go through the same path and then step the cursor back. Lengths are counted in
 * decoded characters, so a multi-byte character takes one cell.
 */
#include "display/message_line.h"

#include "display/bevel_box.h"
#include "display/rounding.h"
#include "platform/screen_services.h"
#include "platform/utf8_text.h"

namespace {

// A longer text would start left of column 1.
constexpr std::size_t LongestMessage = 40;
// The cleared area is that of a centred text of this many blanks.
constexpr int ClearedCells = 34;
constexpr int ClearedColumn = 4;
constexpr int ClearedLeft = 20;
constexpr int ClearedRight = ClearedLeft + 8 * ClearedCells + 4;

}  // namespace

// Row 12 gives a box from y = 84 to 98.
int MessageBoxTop(int row) { return 8 * row - 12; }
int MessageBoxBottom(int row) { return MessageBoxTop(row) + 14; }

void ShowMessage(int row, const std::string& text) {
    if (text.empty()) {
        ClearMessage(row);
        return;
    }
    // Characters, not bytes, take the cells.
    const std::u32string characters = DecodeText(text).substr(0, LongestMessage);
    const std::string shown = EncodeUtf8(characters);
    const int length = static_cast<int>(characters.size());
    // Halves go to the even column: 5 characters give 18.5 and 7 give 17.5, and both start at
    // column 18.
    const int column = RoundHalfEven(21.0 - length / 2.0);
    const int x1 = 8 * column - 12;
    const int x2 = x1 + 8 * length + 10;
    std::int16_t sunken = -1;
    BevelBox(x1, MessageBoxTop(row), x2, MessageBoxBottom(row), sunken);
    MoveCursor(row, column);
    PrintText(shown, false);
}

void ClearMessage(int row) {
    std::int16_t blanked = 0;
    BevelBox(ClearedLeft, MessageBoxTop(row), ClearedRight, MessageBoxBottom(row), blanked);
    MoveCursor(row, ClearedColumn);
    PrintText(std::string(ClearedCells, ' '), false);
}

void ShowPrompt(const std::string& words, int blanks) {
    ShowMessage(MessageRow, words + std::string(static_cast<std::size_t>(blanks), ' '));
    // Words and blanks together must stay within 40 characters; otherwise ShowMessage cuts blanks
    // off and this steps back into the words.
    MoveCursor(CursorRow(), CursorColumn() - blanks);
}

std::string FittedMessage(const std::string& lead, const std::string& text, bool keepEnd) {
    static const std::u32string Cut = U"...";
    const std::u32string head = DecodeText(lead);
    std::u32string tail = DecodeText(text);
    // The sizes are unsigned, so both subtractions are guarded against wrapping. A lead of 10
    // leaves room for 24: a text of 30 keeps 21 characters plus the three dots.
    const std::size_t room = MessageCells > head.size() ? MessageCells - head.size() : 0;
    if (tail.size() > room) {
        const std::size_t kept = room > Cut.size() ? room - Cut.size() : 0;
        tail = keepEnd ? Cut + tail.substr(tail.size() - kept) : tail.substr(0, kept) + Cut;
    }
    return EncodeUtf8(head + tail);
}

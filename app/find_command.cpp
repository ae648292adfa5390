#include "app/find_command.h"

#include "app/navigation.h"
#include "app/show_panel.h"
#include "colors/blanks.h"
#include "colors/name_search.h"
#include "display/message_line.h"
#include "platform/line_entry.h"
#include "platform/sounds.h"

namespace {

// The next row whose name holds FindText; not found, the row stays.
void FindNext(EditorState& state) {
    const int row = FindNameHolding(state.Table, ColorCount(state), state.CurrentIndex, state.FindText);
    if (row == 0) {
        ClearMessage(MessageRow);
        BuzzSound();
        state.MessageText = NotFoundMessage(state.FindText);
        return;
    }
    ShowRow(state, row, NextButton);
}

}  // namespace

std::string NotFoundMessage(const std::string& text) { return FittedMessage("Not found: ", text); }

void FindCommand(EditorState& state) {
    ClearMessage(MessageRow);
    const std::string remembered = state.MessageText;
    state.MessageText.clear();
    ShowPanel(state);

    ShowPrompt("Find: ", 20);
    const std::optional<std::string> typed = ReadLine(EscInEntry::Leaves);
    ClearMessage(MessageRow);
    // No name starts or ends with a blank: blanks there are slips of the hand.
    const std::string_view text = typed ? WithoutBlanksAtEnds(*typed) : std::string_view();
    // Esc, or Enter on nothing typed: as it was.
    if (text.empty()) {
        state.MessageText = remembered;
        return;
    }
    state.FindText = text;
    FindNext(state);
}

void FindAgainCommand(EditorState& state) {
    if (state.FindText.empty()) {
        FindCommand(state);
        return;
    }
    FindNext(state);
}

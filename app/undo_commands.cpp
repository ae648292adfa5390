/*
 * Takes one change from the history, puts its earlier or later colour into the working colour and
 * names it in the message; a constant record of function, member and texts is all that tells undo
 * from redo.
 */
#include "app/undo_commands.h"

#include <string_view>

#include "colors/color_history.h"
#include "display/message_line.h"
#include "platform/sounds.h"

namespace {

// Undo and redo go the two ways through the same history.
struct HistoryWay {
    std::optional<ColorChange> (*Take)(ColorHistory&);
    EditColor ColorChange::*Brings;
    std::string_view Done;
    std::string_view Nothing;
};

constexpr HistoryWay Back{TakeUndo, &ColorChange::Before, "Undone: ", "Nothing to undo"};
constexpr HistoryWay Forward{TakeRedo, &ColorChange::After, "Redone: ", "Nothing to redo"};

void Go(EditorState& state, const HistoryWay& way) {
    ClearMessage(MessageRow);
    const std::optional<ColorChange> change = way.Take(state.History);
    // With nothing to take, the working colour is left alone and only the buzz and message answer.
    if (!change) {
        BuzzSound();
        state.MessageText = way.Nothing;
        return;
    }
    state.Color = (*change).*(way.Brings);
    state.MessageText = FittedMessage(std::string(way.Done), change->What);
}

}  // namespace

void UndoCommand(EditorState& state) { Go(state, Back); }

void RedoCommand(EditorState& state) { Go(state, Forward); }

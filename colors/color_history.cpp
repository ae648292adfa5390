/*
 * Keeps the changes on two stacks with the newest at the back; undo and redo each move one change
 * from the back of one to the back of the other.
 */
#include "colors/color_history.h"

#include <utility>

namespace {

std::optional<ColorChange> Move(std::deque<ColorChange>& from, std::deque<ColorChange>& to) {
    if (from.empty()) return std::nullopt;
    to.push_back(std::move(from.back()));
    from.pop_back();
    // The caller gets a copy, since the change itself stays on its new stack.
    return to.back();
}

}  // namespace

void RecordChange(ColorHistory& history, const EditColor& before, const EditColor& after, std::string what) {
    history.Undone.clear();
    history.Done.push_back(ColorChange{before, after, std::move(what)});
    // Dropping one is enough, as Done grows by one at a time.
    if (history.Done.size() > HistoryLimit) history.Done.pop_front();
}

std::optional<ColorChange> TakeUndo(ColorHistory& history) { return Move(history.Done, history.Undone); }

std::optional<ColorChange> TakeRedo(ColorHistory& history) { return Move(history.Undone, history.Done); }

void ClearHistory(ColorHistory& history) {
    history.Done.clear();
    history.Undone.clear();
}

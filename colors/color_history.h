// Undo and redo of the working colour: each change as the colour before and
// after it, as many as HistoryLimit, the oldest forgotten first.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include <deque>

#include "colors/edit_color.h"

// One change of the working colour, kept for undo and redo.
struct ColorChange {
    EditColor Before;
    EditColor After;
    std::string What;  // what the change was, as a message names it
};

// The changes since the file was loaded.
struct ColorHistory {
    std::deque<ColorChange> Undone;  // may be redone, the next one last
    std::deque<ColorChange> Done;    // may be undone, the latest last
};

constexpr std::size_t HistoryLimit = 1000;

// A new change: nothing undone is left to redo.
void RecordChange(ColorHistory& history, const EditColor& before, const EditColor& after, std::string what);
// The latest change, which goes over to the redo side; nothing when none is left.
std::optional<ColorChange> TakeUndo(ColorHistory& history);
// The change undone last, which goes back to the undo side; nothing when none is left.
std::optional<ColorChange> TakeRedo(ColorHistory& history);
void ClearHistory(ColorHistory& history);

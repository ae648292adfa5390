// Running the whole editor on the in-memory machine.
#pragma once

#include <memory>

#include "colors/editor_state.h"
#include "platform/memory/memory_machine.h"

// A default-constructed state on the heap (the record is large).
std::unique_ptr<EditorState> NewEditorState();

struct EditorRun {
    MachineOutcome Outcome;
    std::unique_ptr<EditorState> State;  // as the run left it
};

// RunQen on a fresh machine and a fresh state, until the program ends or the
// script runs out. The screen, tones and text screen stay inspectable through
// memory_machine.h until the next run.
EditorRun RunEditor(const MachineSetup& setup);

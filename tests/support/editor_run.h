// Running the whole editor on the in-memory machine.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/editor_state.h"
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

// A step as a test names it in a trace: "key S", "keys \x00H",
// "mouse 1 at 552,123 for 1 read", "caps on", "close", "drop a.dat".
std::string StepName(const ScriptStep& step);
// The steps' names, joined by ", ".
std::string ScriptName(const std::vector<ScriptStep>& steps);

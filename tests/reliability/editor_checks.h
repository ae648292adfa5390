// What the reliability tests look at after a run of the whole editor: the
// rules its state must keep, and the state as values a child can report.
#pragma once

#include <string>

#include "app/editor_state.h"
#include "tests/reliability/child_run.h"
#include "tests/support/editor_run.h"

// Empty when the state keeps every rule: CurrentIndex 1 to ColorCount (0 or
// 1 without colours), finite components (within 0 to 1
// when asked), StepSize one of the two steps (a button is raised or
// pressed by its type), the pointer counter at most 0; otherwise what is wrong.
std::string StateProblem(const EditorState& state, bool componentsWithinRange);

// "waiting", "ended" (with its status) or "runaway".
std::string OutcomeText(const MachineOutcome& outcome);

// The outcome, the counts, the components, MessageText (its first 200
// characters), whether the state keeps the rules ("valid", "problem"); each
// key has the prefix.
ChildValues StateValues(const EditorRun& run, const std::string& prefix, bool componentsWithinRange = false);

// The message row (text row 12) as printed, read back from the pixels in any
// text colour, without the blanks at its ends.
std::string MessageRowText();

std::string FloatText(float value);

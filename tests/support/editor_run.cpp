#include "tests/support/editor_run.h"

#include "app/qen.h"

std::unique_ptr<EditorState> NewEditorState() { return std::make_unique<EditorState>(); }

EditorRun RunEditor(const MachineSetup& setup) {
    EditorRun run;
    run.State = NewEditorState();
    EditorState& state = *run.State;
    run.Outcome = RunOnMachine(setup, [&state] { RunQen(state); });
    return run;
}

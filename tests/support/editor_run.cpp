/*
 * Runs the editor on a scripted machine and puts script steps into the short names test traces
 * use. RunEditor makes a new state, lends it to RunQen for the length of the machine's run, and
 * returns it together with the outcome. ScriptName joins what StepName gives for each step, and
 * StepName sends key texts through Printable so that control bytes stay readable.
 */
#include "tests/support/editor_run.h"

#include "app/qen.h"

std::unique_ptr<EditorState> NewEditorState() { return std::make_unique<EditorState>(); }

EditorRun RunEditor(const MachineSetup& setup) {
    EditorRun run;
    run.State = NewEditorState();
    // Refers to the heap object, not to the pointer in run, so it does not depend on where run
    // itself lives.
    EditorState& state = *run.State;
    run.Outcome = RunOnMachine(setup, [&state] { RunQen(state); });
    return run;
}

namespace {

std::string Printable(const std::string& key) {
    std::string text;
    for (const char c : key) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7f) {
            text += c;
        } else {
            // Two hex digits, high half first: byte 0x0d has halves 0 and 13 and becomes \x0d.
            constexpr char Hex[] = "0123456789abcdef";
            text += {'\\', 'x', Hex[byte >> 4], Hex[byte & 15]};
        }
    }
    return text;
}

}  // namespace

std::string StepName(const ScriptStep& step) {
    switch (step.What) {
        case ScriptStep::Kind::Keys: {
            std::string name = step.Keys.size() == 1 ? "key" : "keys";
            for (const std::string& key : step.Keys) name += " " + Printable(key);
            return name;
        }
        case ScriptStep::Kind::Mouse:
            return "mouse " + std::to_string(step.Buttons) + " at " + std::to_string(step.Horizontal) + "," +
                   std::to_string(step.Vertical) + " for " + std::to_string(step.Reads) +
                   (step.Reads == 1 ? " read" : " reads");
        case ScriptStep::Kind::Caps: return step.CapsOn ? "caps on" : "caps off";
        case ScriptStep::Kind::Close: return "close";
        case ScriptStep::Kind::Drop: return "drop " + step.FileName;
    }
    return "";
}

std::string ScriptName(const std::vector<ScriptStep>& steps) {
    std::string name;
    // The separator goes in front of a step once the name holds something, so no steps give an
    // empty name and one step gives no comma.
    for (const ScriptStep& step : steps) name += (name.empty() ? "" : ", ") + StepName(step);
    return name;
}

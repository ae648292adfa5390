/*
 * Checks an editor state after a run and turns the findings into text that a child process can
 * hand back. StateProblem gives the first broken rule, or an empty string, and StateValues puts
 * that verdict beside the outcome and the fields of the state. MessageRowText instead reads the
 * message from the pixels, matching each cell against the font. Besides the state passed in, these
 * checks read the machine's video memory and pointer counter, so they have to be called before
 * another run changes those.
 */
#include "tests/reliability/editor_checks.h"

#include <cmath>
#include <cstdio>

#include "platform/font_8x8.h"
#include "platform/memory/memory_machine.h"
#include "platform/screen_services.h"
#include "platform/video_memory.h"

namespace {

constexpr int MessageRow = 12;

std::string ComponentProblem(const char* name, float value, bool withinRange) {
    // This has to come before the range test: NaN is neither below 0 nor above 1 and would pass
    // there.
    if (!std::isfinite(value)) return std::string(name) + " is not finite";
    if (withinRange && (value < 0.0f || value > 1.0f)) return std::string(name) + " = " + FloatText(value);
    return "";
}

std::string IndexProblem(const EditorState& state) {
    const int count = ColorCount(state);
    // With colours the index runs from 1 to their count, so three allow 1 to 3. An empty list
    // allows 0 and 1.
    const int low = count == 0 ? 0 : 1;
    const int high = count == 0 ? 1 : count;
    if (state.CurrentIndex < low || state.CurrentIndex > high) {
        return "CurrentIndex " + std::to_string(state.CurrentIndex) + " of " + std::to_string(count);
    }
    return "";
}

// A printed cell holds its glyph in the text colour and 0 elsewhere; a cell
// that holds no glyph (the frame around the row) reads as a blank.
char CellCharacter(int row, int column) {
    Glyph8x8 pattern{};
    const VideoMemory& video = Video();
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            const std::size_t at =
                static_cast<std::size_t>(((row - 1) * 8 + y) * ScreenWidth + (column - 1) * 8 + x);
            // Any index but 0 counts as ink, so the text colour need not be known.
            if (video.Pixels[at] != 0)
                pattern[static_cast<std::size_t>(y)] |= static_cast<std::uint8_t>(0x80 >> x);
        }
    }
    // Only printable ASCII is tried. An empty cell matches the blank at 32 at once, and other
    // glyphs end up as a blank below.
    for (int code = 32; code < 127; ++code) {
        if (Font8x8[static_cast<std::size_t>(code)] == pattern) return static_cast<char>(code);
    }
    return ' ';
}

}  // namespace

std::string StateProblem(const EditorState& state, bool componentsWithinRange) {
    std::string problem = IndexProblem(state);
    if (problem.empty()) problem = ComponentProblem("red", state.Color.Red, componentsWithinRange);
    if (problem.empty()) problem = ComponentProblem("green", state.Color.Green, componentsWithinRange);
    if (problem.empty()) problem = ComponentProblem("blue", state.Color.Blue, componentsWithinRange);
    // The comparison is exact: a step that arithmetic has moved by a single bit counts as a
    // problem.
    if (problem.empty() && state.StepSize != 0.01f && state.StepSize != 0.1f) {
        problem = "StepSize " + FloatText(state.StepSize);
    }
    if (problem.empty() && PointerCounter() > 0)
        problem = "pointer counter " + std::to_string(PointerCounter());
    return problem;
}

// The order decides when several flags are set: an end comes before a runaway, and both before a
// script that ran out.
std::string OutcomeText(const MachineOutcome& outcome) {
    if (outcome.Ended) return "ended " + std::to_string(outcome.ExitStatus);
    if (outcome.Runaway) return "runaway";
    return outcome.ScriptRanOut ? "waiting" : "returned";
}

ChildValues StateValues(const EditorRun& run, const std::string& prefix, bool componentsWithinRange) {
    // The run must hold a state. The prefix keeps the values of several runs apart in one map.
    const EditorState& state = *run.State;
    std::string problem = StateProblem(state, componentsWithinRange);
    // A script that ran out means the editor is still waiting for keys, and it does that on the
    // graphics screen.
    if (problem.empty() && run.Outcome.ScriptRanOut && Video().TextMode) problem = "text mode while editing";
    return {
        {prefix + "outcome", OutcomeText(run.Outcome)},
        {prefix + "ColorCount", std::to_string(ColorCount(state))},
        {prefix + "CurrentIndex", std::to_string(state.CurrentIndex)},
        {prefix + "Red", FloatText(state.Color.Red)},
        {prefix + "Green", FloatText(state.Color.Green)},
        {prefix + "Blue", FloatText(state.Color.Blue)},
        {prefix + "MessageText", state.MessageText.substr(0, 200)},
        {prefix + "valid", problem.empty() ? "yes" : "no"},
        {prefix + "problem", problem},
    };
}

std::string MessageRowText() {
    std::string text;
    for (int column = 1; column <= TextColumns; ++column) text += CellCharacter(MessageRow, column);
    const std::size_t first = text.find_first_not_of(' ');
    const std::size_t last = text.find_last_not_of(' ');
    // A row of blanks has no first character, and cutting from npos would throw.
    return first == std::string::npos ? "" : text.substr(first, last - first + 1);
}

std::string FloatText(float value) {
    char text[32];
    // Nine significant digits tell any two floats apart: 0.1f gives 0.100000001.
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
    return text;
}

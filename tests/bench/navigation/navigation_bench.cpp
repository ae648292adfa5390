// Stepping, finding and undo on a file of 100,000 colours. A find is timed
// beside a plain loop over the same names (each compared as it is, case and
// all); a command turn of each beside the turn's floor, the panel redraw and
// the conversion to RGB that presenting the screen takes.
// Run: navigation_bench [--benchmark_...].
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "app/command_input.h"
#include "app/navigation.h"
#include "colors/editor_state.h"
#include "colors/name_search.h"
#include "display/main_screen.h"
#include "platform/key_texts.h"
#include "platform/memory/memory_machine.h"
#include "platform/video_memory.h"

namespace {

constexpr int Colours = 100000;

// "Color1" to "Color100000", each with a short tail as real names have.
std::unique_ptr<EditorState> ManyColours() {
    auto state = std::make_unique<EditorState>();
    ResetEditorState(*state);
    for (int n = 1; n <= Colours; ++n) {
        StoreRow(state->Table, n, ColorRecord{"Color" + std::to_string(n) + "Tone", "0.5", "0.25", "0.75"});
    }
    state->ColorCount = Colours;
    state->CurrentIndex = 1;
    LoadEditColor(*state);
    return state;
}

// A text no name holds: every name is looked at.
const std::string Missing = "mandarin";

void BM_FindOverAllNames(benchmark::State& run) {
    const auto state = ManyColours();
    for (auto _ : run) {
        benchmark::DoNotOptimize(FindNameHolding(state->Table, state->ColorCount, 1, Missing));
    }
    run.SetItemsProcessed(run.iterations() * Colours);
}
BENCHMARK(BM_FindOverAllNames)->Unit(benchmark::kMillisecond);

// The reference: the same names, each searched with std::string::find.
void BM_PlainLoopOverAllNames(benchmark::State& run) {
    const auto state = ManyColours();
    for (auto _ : run) {
        int found = 0;
        for (const ColorRecord& record : state->Table.Rows) {
            if (record.Name.find(Missing) != std::string::npos) ++found;
        }
        benchmark::DoNotOptimize(found);
    }
    run.SetItemsProcessed(run.iterations() * Colours);
}
BENCHMARK(BM_PlainLoopOverAllNames)->Unit(benchmark::kMillisecond);

// One command turn without its wait: the command, then the redraw and the
// conversion the present makes.
struct Turn {
    std::unique_ptr<EditorState> State = ManyColours();
    std::vector<std::uint32_t> Rgb = std::vector<std::uint32_t>(320 * 200);

    Turn() {
        ResetMachine(MachineSetup{});
        SetUpScreen();
    }

    void Run(std::string_view key) {
        if (!key.empty()) {
            State->CommandKey = key;
            DispatchCommand(*State);
        }
        RedrawPanel(*State);
        VideoToRgb(Video(), Rgb.data());
        benchmark::DoNotOptimize(Rgb.data());
    }
};

// The floor: a turn whose command does nothing.
void BM_TurnFloor(benchmark::State& run) {
    Turn turn;
    for (auto _ : run) turn.Run("");
}
BENCHMARK(BM_TurnFloor)->Unit(benchmark::kMicrosecond);

// Down, which also keeps the change for undo.
void BM_TurnStep(benchmark::State& run) {
    Turn turn;
    for (auto _ : run) turn.Run(DownKey);
}
BENCHMARK(BM_TurnStep)->Unit(benchmark::kMicrosecond);

void BM_TurnPageAndEnd(benchmark::State& run) {
    Turn turn;
    bool atEnd = false;
    for (auto _ : run) {
        turn.Run(atEnd ? HomeKey : EndKey);
        atEnd = !atEnd;
    }
}
BENCHMARK(BM_TurnPageAndEnd)->Unit(benchmark::kMicrosecond);

// Undo and redo in turn, over a full history of steps.
void BM_TurnUndoRedo(benchmark::State& run) {
    Turn turn;
    for (int n = 0; n < 1000; ++n) turn.Run(DownKey);
    bool undone = false;
    for (auto _ : run) {
        turn.Run(undone ? CtrlYKey : CtrlZKey);
        undone = !undone;
    }
}
BENCHMARK(BM_TurnUndoRedo)->Unit(benchmark::kMicrosecond);

// F3 for a name only the row before the current one holds: every name is
// looked at, then the row is shown.
void BM_TurnFindAgainRoundTheFile(benchmark::State& run) {
    Turn turn;
    turn.State->CurrentIndex = 2;
    bool second = false;
    for (auto _ : run) {
        // Color1Tone is found from row 2, then Color2Tone from row 1: each
        // search goes round the whole file.
        turn.State->FindText = second ? "color2tone" : "color1tone";
        turn.Run(F3Key);
        second = !second;
    }
}
BENCHMARK(BM_TurnFindAgainRoundTheFile)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

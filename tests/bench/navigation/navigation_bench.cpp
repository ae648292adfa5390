// Stepping, finding and undo on a file of 100,000 colours. A find is timed
// beside a plain loop over the same names (each compared as it is, case and
// all); a command turn of each beside the turn's floor, the panel redraw and
// the conversion to RGB that presenting the screen takes.
// Run: navigation_bench [--benchmark_...].
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "app/command_input.h"
#include "app/command_table.h"
#include "app/navigation.h"
#include "app/editor_state.h"
#include "app/show_panel.h"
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
    state->CurrentIndex = 1;
    LoadEditColor(*state);
    return state;
}

// A text no name holds: every name is looked at.
const std::string Missing = "mandarin";

int FindMissing(const EditorState& state) {
    return FindNameHolding(state.Table, ColorCount(state), 1, Missing);
}

// The reference: the same names as the table holds them, each searched
// with std::string_view::find.
int PlainLoop(const EditorState& state) {
    int found = 0;
    for (int row = 1; row <= RowCount(state.Table); ++row) {
        if (RowName(state.Table, row).find(Missing) != std::string_view::npos) ++found;
    }
    return found;
}

void BM_FindOverAllNames(benchmark::State& run) {
    const auto state = ManyColours();
    for (auto _ : run) benchmark::DoNotOptimize(FindMissing(*state));
    run.SetItemsProcessed(run.iterations() * Colours);
}
BENCHMARK(BM_FindOverAllNames)->Unit(benchmark::kMillisecond);

void BM_PlainLoopOverAllNames(benchmark::State& run) {
    const auto state = ManyColours();
    for (auto _ : run) benchmark::DoNotOptimize(PlainLoop(*state));
    run.SetItemsProcessed(run.iterations() * Colours);
}
BENCHMARK(BM_PlainLoopOverAllNames)->Unit(benchmark::kMillisecond);

// The two by turns, each first every other time, so a drift of the
// machine's speed and the caches each leaves warm fall on both alike: the
// counter find_over_plain_loop is the ratio of their summed times.
void BM_FindBesidePlainLoop(benchmark::State& run) {
    using Clock = std::chrono::steady_clock;
    const auto state = ManyColours();
    Clock::duration find{};
    Clock::duration plain{};
    const auto time = [](Clock::duration& sum, auto&& search) {
        const auto start = Clock::now();
        benchmark::DoNotOptimize(search());
        sum += Clock::now() - start;
    };
    bool findFirst = true;
    for (auto _ : run) {
        const auto timeFind = [&] { time(find, [&] { return FindMissing(*state); }); };
        const auto timePlain = [&] { time(plain, [&] { return PlainLoop(*state); }); };
        if (findFirst) {
            timeFind();
            timePlain();
        } else {
            timePlain();
            timeFind();
        }
        findFirst = !findFirst;
    }
    run.counters["find_over_plain_loop"] =
        std::chrono::duration<double>(find).count() / std::chrono::duration<double>(plain).count();
}
BENCHMARK(BM_FindBesidePlainLoop)->Unit(benchmark::kMillisecond);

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
        ShowPanel(*State);
        VideoToRgb(Video(), Rgb.data());
        benchmark::DoNotOptimize(Rgb.data());
    }

    // The two keys by turns, one a turn.
    void RunByTurns(benchmark::State& run, std::string_view first, std::string_view second) {
        bool odd = false;
        for (auto _ : run) {
            Run(odd ? second : first);
            odd = !odd;
        }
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

void BM_TurnHomeAndEnd(benchmark::State& run) {
    Turn turn;
    turn.RunByTurns(run, EndKey, HomeKey);
}
BENCHMARK(BM_TurnHomeAndEnd)->Unit(benchmark::kMicrosecond);

// Undo and redo in turn, over a full history of steps.
void BM_TurnUndoRedo(benchmark::State& run) {
    Turn turn;
    for (int n = 0; n < 1000; ++n) turn.Run(DownKey);
    turn.RunByTurns(run, CtrlZKey, CtrlYKey);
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

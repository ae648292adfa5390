// The cost of one command turn's panel redraw, and of a preview's ramp, each
// followed by the conversion to RGB that presenting the screen takes, in
// either look.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "app/editor_state.h"
#include "app/show_panel.h"
#include "display/main_screen.h"
#include "display/preview_picture.h"
#include "display/shade_ramp.h"
#include "platform/memory/memory_machine.h"
#include "platform/video_memory.h"

namespace {

// The benchmarks' argument: 0 as written, 1 as rendered.
ColorLook LookOf(const benchmark::State& run) {
    return run.range(0) == 0 ? ColorLook::Written : ColorLook::Rendered;
}

void BM_RedrawPanelAndPresent(benchmark::State& run) {
    ResetMachine(MachineSetup{});
    SetUpScreen();
    auto state = std::make_unique<EditorState>();
    state->Look = LookOf(run);
    state->MessageText = "Increasing Red";
    state->Color = {0.52f, 0.25f, 0.75f};
    std::vector<std::uint32_t> rgb(320 * 200);
    for (auto _ : run) {
        state->Pressed.set(RedUpButton);
        ShowPanel(*state);
        VideoToRgb(Video(), rgb.data());
        benchmark::DoNotOptimize(rgb.data());
    }
}
BENCHMARK(BM_RedrawPanelAndPresent)->ArgName("rendered")->Arg(0)->Arg(1);

void BM_ShadeRampAndPresent(benchmark::State& run) {
    ResetMachine(MachineSetup{});
    SetUpScreen();
    auto picture = std::make_unique<PictureBuffer>();
    FillPictureBuffer(*picture);
    PreparePreview(0.5f, 0.5f, 0.5f, LookOf(run));
    DrawPreviewPicture(*picture);
    std::vector<std::uint32_t> rgb(320 * 200);
    float red = 0.0f;
    for (auto _ : run) {
        red = red >= 1.0f ? 0.0f : red + 0.01f;
        BuildShadeRamp(red, 0.4f, 0.8f, LookOf(run));
        VideoToRgb(Video(), rgb.data());
        benchmark::DoNotOptimize(rgb.data());
    }
}
BENCHMARK(BM_ShadeRampAndPresent)->ArgName("rendered")->Arg(0)->Arg(1);

// The conversion alone, the part of each figure above that presenting costs.
void BM_VideoToRgb(benchmark::State& run) {
    ResetMachine(MachineSetup{});
    SetUpScreen();
    std::vector<std::uint32_t> rgb(320 * 200);
    for (auto _ : run) {
        VideoToRgb(Video(), rgb.data());
        benchmark::DoNotOptimize(rgb.data());
    }
}
BENCHMARK(BM_VideoToRgb);

void BM_FillPictureBuffer(benchmark::State& run) {
    auto picture = std::make_unique<PictureBuffer>();
    for (auto _ : run) {
        FillPictureBuffer(*picture);
        benchmark::DoNotOptimize(picture->data());
    }
}
BENCHMARK(BM_FillPictureBuffer);

}  // namespace

BENCHMARK_MAIN();

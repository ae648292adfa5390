// Loading colour files of 10,000, 100,000 and 1,000,000 colours in each form
// beside a plain getline loop over the same bytes, and what a save costs in
// a file of 1,000 and of 1,000,000 colours.
// Run: reader_bench [--benchmark_...]; the files go to $TMPDIR or /tmp.
// reader_bench --write-file FORM COLORS PATH writes one file and ends, for
// the measurements made outside (scripts/bench reader).
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/file_dialogs.h"
#include "app/save_color.h"
#include "colors/color_declarations.h"
#include "colors/color_file_reader.h"
#include "colors/color_file_writer.h"
#include "app/editor_state.h"
#include "colors/include_files.h"
#include "colors/save_names.h"
#include "platform/memory/memory_machine.h"

namespace {

enum Form { Keyword, Vector, Expression, Srgb, Identifiers, FormCount };
const char* const FormNames[] = {"keyword", "vector", "expression", "srgb", "identifiers"};

// There is no leading zero: 7 gives "7" and so 0.7 after "0.", while 107 gives the same text
// again.
std::string Digits(std::size_t n) { return std::to_string(n % 100); }

// One declaration of the form, with now and then a comment line.
std::string SampleLine(Form form, std::size_t n) {
    std::string name = "Color" + std::to_string(n);
    std::string line;
    switch (form) {
        case Keyword:
            line = "#declare " + name + " = color red 0." + Digits(n) + " green 0.50 blue 1.00 // saved " +
                   std::to_string(n) + " QEN designed color";
            break;
        case Vector: line = "#declare " + name + " = rgb <0." + Digits(n) + ", 0.73, 0.91>;"; break;
        case Srgb: line = "#declare " + name + " = color srgb <" + Digits(n) + ", 229, 255>/255;"; break;
        case Expression:
            line = "#declare " + name + " = rgb <1, 0." + Digits(n) + ", 0> * 0.5 + <0.1, 0.1, 0.1>;";
            break;
        default:
            // Each colour refers to the one before it, so Color0 needs a literal. The values go
            // 0.5, 0.496 and so on down towards 0.1, staying in range however long the chain is.
            line = n == 0 ? "#declare Color0 = rgb 0.5;"
                          : "#declare " + name + " = Color" + std::to_string(n - 1) + " * 0.99 + 0.001;";
            break;
    }
    // The comment line comes before colours 0, 16, 32 and so on, which makes 625 of them in 10,000
    // colours.
    return (n % 16 == 0 ? "// group " + std::to_string(n) + "\r\n" : std::string()) + line + "\r\n";
}

bool WriteFile(const std::string& path, Form form, std::size_t colours) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return false;
    bool written = true;
    for (std::size_t n = 0; n < colours && written; ++n) {
        const std::string line = SampleLine(form, n);
        written = std::fwrite(line.data(), 1, line.size(), file) == line.size();
    }
    // On disk before any timing: a save's fsync must not pay for the
    // whole fixture's writeback.
    written = written && std::fflush(file) == 0 && fsync(fileno(file)) == 0;
    return std::fclose(file) == 0 && written;
}

std::string Folder() {
    const char* folder = std::getenv("TMPDIR");
    return folder != nullptr ? folder : "/tmp";
}

std::vector<std::string> Written;

const std::string& SampleFile(Form form, std::size_t colours) {
    static std::map<std::pair<int, std::size_t>, std::string> paths;
    std::string& path = paths[{form, colours}];
    if (!path.empty()) return path;
    path = Folder() + "/qen-reader-bench-" + std::to_string(getpid()) + "-" + FormNames[form] + "-" +
           std::to_string(colours) + ".dat";
    if (!WriteFile(path, form, colours)) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        std::exit(1);
    }
    Written.push_back(path);
    return path;
}

std::size_t FileSize(const std::string& path) {
    int descriptor = open(path.c_str(), O_RDONLY);
    off_t end = lseek(descriptor, 0, SEEK_END);
    close(descriptor);
    return std::size_t(end);
}

void Describe(benchmark::State& state, const std::string& path) {
    // Iterations times file size is the total handled, from which the library works out bytes per
    // second.
    state.SetBytesProcessed(std::int64_t(state.iterations() * FileSize(path)));
    state.SetLabel(FormNames[state.range(0)]);
}

const std::string& PathOf(const benchmark::State& state) {
    return SampleFile(Form(state.range(0)), std::size_t(state.range(1)));
}

// The reference: the same bytes read line by line with std::getline.
void GetlineLoop(benchmark::State& state) {
    const std::string& path = PathOf(state);
    for (auto _ : state) {
        std::ifstream in(path, std::ios::binary);
        std::string line;
        std::size_t lines = 0;
        while (std::getline(in, line)) ++lines;
        benchmark::DoNotOptimize(lines);
    }
    Describe(state, path);
}

void ReadWholeColorFile(benchmark::State& state) {
    const std::string& path = PathOf(state);
    auto editor = std::make_unique<EditorState>();
    editor->InputFileName = path;
    for (auto _ : state) {
        // Each load as the first: no table of an earlier one beside it.
        state.PauseTiming();
        editor->Table = ColorTable{};
        state.ResumeTiming();
        ReadColorFile(*editor);
        benchmark::DoNotOptimize(ColorCount(*editor));
    }
    state.counters["colors"] = ColorCount(*editor);
    Describe(state, path);
}

// A file of that many colours, loaded, for saves into it.
std::unique_ptr<EditorState> LoadedCopy(std::size_t colours, const std::string& tag) {
    const std::string path = Folder() + "/qen-reader-bench-" + std::to_string(getpid()) + "-save-" + tag + "-" +
                             std::to_string(colours) + ".dat";
    if (!WriteFile(path, Vector, colours)) std::exit(1);
    Written.push_back(path);
    auto editor = std::make_unique<EditorState>();
    ResetEditorState(*editor);
    editor->InputFileName = path;
    editor->OutputFileName = path;
    ReadColorFile(*editor);
    return editor;
}

// What a save does past the dialog's keys: the name's checks against the
// file and the table, the style of the file, the line and the row.
void Save(EditorState& editor, int n) {
    std::string name = "Saved" + std::to_string(n);
    const IncludeOpener opener = FolderOpener(editor.OutputFileName, editor.LibraryFolders);
    benchmark::DoNotOptimize(CheckSavedName(name));
    benchmark::DoNotOptimize(StyleOfOutput(editor.OutputFileName, editor.Styles, opener));
    benchmark::DoNotOptimize(FindColorName(editor.Table, ColorCount(editor), name));
    if (AppendColor(editor, name, {0.8f, 0.5f, 0.2f, 0.0f, 0.0f}, " // bench") != AppendOutcome::Appended) {
        std::exit(1);
    }
}

// Saves into the file as it was loaded or last saved to.
void SaveIntoTheLoadedFile(benchmark::State& state) {
    ResetMachine(MachineSetup{});
    const auto editor = LoadedCopy(std::size_t(state.range(0)), "same");
    int n = 0;
    for (auto _ : state) Save(*editor, ++n);
}

// Saves into the file after another program has appended a line to it.
void SaveAfterAnotherProgramAppended(benchmark::State& state) {
    ResetMachine(MachineSetup{});
    const auto editor = LoadedCopy(std::size_t(state.range(0)), "grown");
    const std::string line = "#declare Other = rgb <0.1, 0.2, 0.3>;\r\n";
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::FILE* file = std::fopen(editor->OutputFileName.c_str(), "ab");
        if (file == nullptr || std::fwrite(line.data(), 1, line.size(), file) != line.size()) std::exit(1);
        std::fclose(file);
        state.ResumeTiming();
        Save(*editor, ++n);
    }
}

void Sizes(benchmark::internal::Benchmark* bench) {
    for (int form = 0; form < FormCount; ++form) {
        for (int colours : {10000, 100000, 1000000}) {
            if (colours > 100000 && form > Expression) continue;
            bench->Args({form, colours});
        }
    }
    bench->ArgNames({"form", "colors"});
}

BENCHMARK(GetlineLoop)->Apply(Sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadWholeColorFile)->Apply(Sizes)->Unit(benchmark::kMillisecond);
// As many saves at each size, so the rows saved meanwhile weigh the same.
BENCHMARK(SaveIntoTheLoadedFile)->Arg(1000)->Arg(1000000)->ArgName("colors")->Iterations(300)->Unit(benchmark::kMicrosecond);
BENCHMARK(SaveAfterAnotherProgramAppended)
    ->Arg(1000)
    ->Arg(1000000)
    ->ArgName("colors")
    ->Iterations(300)
    ->Unit(benchmark::kMicrosecond);

int FormOfName(const char* name) {
    for (int form = 0; form < FormCount; ++form) {
        if (std::strcmp(FormNames[form], name) == 0) return form;
    }
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 5 && std::strcmp(argv[1], "--write-file") == 0) {
        const int form = FormOfName(argv[2]);
        return form >= 0 && WriteFile(argv[4], Form(form), std::strtoull(argv[3], nullptr, 10)) ? 0 : 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (const std::string& path : Written) std::remove(path.c_str());
    return 0;
}

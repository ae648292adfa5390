// Loading colour files of 10,000 and 100,000 colours in each form beside a
// plain read of the same bytes, and the style look-up a save makes.
// Run: reader_bench [--benchmark_...]; the files go to $TMPDIR or /tmp.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/file_dialogs.h"
#include "colors/color_declarations.h"
#include "colors/color_file_reader.h"
#include "colors/color_file_writer.h"
#include "colors/editor_state.h"

namespace {

// Builds sample text in five syntaxes, writes it to temporary files and times work on them with
// Google Benchmark. A benchmark's two arguments, form and colour count, go through PathOf to
// SampleFile, which writes the file on first request and afterwards returns the remembered path.
// Set-up stands before the timed loop and the reporting of size and label after it, so neither is
// measured. main deletes the files once the runs are over.
enum Form { Keyword, Vector, Srgb, Expression, Identifiers, FormCount };
// Indexed by Form, so the order must match the enum; FormCount has no name here.
const char* const FormNames[] = {"keyword", "vector", "srgb", "expression", "identifiers"};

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

const std::string& SampleFile(Form form, std::size_t colours) {
    static std::map<std::pair<int, std::size_t>, std::string> paths;
    // A new pair gets an empty string, which marks a file not yet written. Later insertions in a
    // std::map leave the returned reference valid.
    std::string& path = paths[{form, colours}];
    if (!path.empty()) {
        return path;
    }
    const char* folder = std::getenv("TMPDIR");
    // The process id keeps two runs at the same time from sharing files.
    path = std::string(folder != nullptr ? folder : "/tmp") + "/qen-reader-bench-" +
           std::to_string(getpid()) + "-" + FormNames[form] + "-" + std::to_string(colours) + ".dat";
    std::string bytes;
    for (std::size_t n = 0; n < colours; ++n) {
        bytes += SampleLine(form, n);
    }
    std::FILE* file = std::fopen(path.c_str(), "wb");
    // fclose is checked too, because buffered bytes may only reach the disk there.
    if (file == nullptr || std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size() ||
        std::fclose(file) != 0) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        std::exit(1);
    }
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

// The reference: the same bytes read with read(2), nothing done with them.
void PlainRead(benchmark::State& state) {
    const std::string& path = PathOf(state);
    std::vector<char> buffer(1 << 16);
    for (auto _ : state) {
        int descriptor = open(path.c_str(), O_RDONLY);
        std::size_t total = 0;
        // read returns 0 at the end of the file and -1 on an error; both end the loop.
        for (ssize_t got; (got = read(descriptor, buffer.data(), buffer.size())) > 0;) {
            total += std::size_t(got);
            benchmark::DoNotOptimize(buffer.data());
        }
        close(descriptor);
        benchmark::DoNotOptimize(total);
    }
    Describe(state, path);
}

void ReadWholeColorFile(benchmark::State& state) {
    const std::string& path = PathOf(state);
    // One editor serves all iterations, so loads after the first go into a state already filled.
    auto editor = std::make_unique<EditorState>();
    editor->InputFileName = path;
    for (auto _ : state) {
        ReadColorFile(*editor);
        benchmark::DoNotOptimize(editor->ColorCount);
    }
    state.counters["colors"] = editor->ColorCount;
    Describe(state, path);
}

// What a save costs to find the file's style when it must read the file.
void StyleByReadingTheFile(benchmark::State& state) {
    const std::string& path = PathOf(state);
    // The bytes are fetched once, before timing; the loop measures the scan and the semicolon
    // decision.
    std::FILE* file = std::fopen(path.c_str(), "rb");
    std::string bytes(FileSize(path), '\0');
    if (std::fread(bytes.data(), 1, bytes.size(), file) != bytes.size()) {
        std::exit(1);
    }
    std::fclose(file);
    for (auto _ : state) {
        benchmark::DoNotOptimize(WantsSemicolon(ScanDeclarations(bytes)));
    }
    Describe(state, path);
}

// The same after a load of the unchanged file, as at a save.
void StyleOfTheLoadedFile(benchmark::State& state) {
    const std::string& path = PathOf(state);
    auto editor = std::make_unique<EditorState>();
    editor->InputFileName = path;
    // This load must stay ahead of the loop: StyleOfOutput is given only the path, not the editor.
    ReadColorFile(*editor);
    for (auto _ : state) {
        benchmark::DoNotOptimize(StyleOfOutput(path));
    }
    // Set directly instead of through Describe, so no bytes per second are reported.
    state.SetLabel(FormNames[state.range(0)]);
}

void Sizes(benchmark::internal::Benchmark* bench) {
    // Five forms by two sizes give ten runs for a benchmark that applies this.
    for (int form = 0; form < FormCount; ++form) {
        for (int colours : {10000, 100000}) {
            bench->Args({form, colours});
        }
    }
    bench->ArgNames({"form", "colors"});
}

BENCHMARK(PlainRead)->Apply(Sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadWholeColorFile)->Apply(Sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(StyleByReadingTheFile)
    ->Args({Keyword, 100000})
    ->Args({Vector, 100000})
    ->ArgNames({"form", "colors"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(StyleOfTheLoadedFile)
    ->Args({Keyword, 100000})
    ->Args({Vector, 100000})
    ->ArgNames({"form", "colors"})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The sizes must match those in Sizes, or files stay behind. SampleFile also writes a file
    // that a filtered run never asked for, just before it is removed.
    for (int form = 0; form < FormCount; ++form) {
        for (std::size_t colours : {10000u, 100000u}) {
            std::remove(SampleFile(Form(form), colours).c_str());
        }
    }
    return 0;
}

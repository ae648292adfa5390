// Loading a 50 MB colour file beside a plain sequential read of the same
// file. Run: reader_bench [--benchmark_...]; the file goes to $TMPDIR or /tmp.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/editor_state.h"
#include "colors/color_file_reader.h"
#include "platform/text_files.h"

namespace {

constexpr std::size_t FileBytes = 50u << 20;

// Lines as the writer saves them, with a sprinkling of other forms.
std::string SampleLine(std::size_t n)
{
    std::string number = std::to_string(n);
    switch (n % 8) {
    case 0:
        return "// comment line " + number + "\r\n";
    case 1:
        return "#declare C" + number + " = color red 0.8 green 0.5 blue 0.2, // " + number + "\r\n";
    default:
        return "#declare Color" + number + " = color RED 0." + std::to_string(n % 100)
               + " GREEN 0.50 BLUE 1.00 // saved " + number + " QEN designed color\r\n";
    }
}

const std::string& SampleFile()
{
    static const std::string path = [] {
        const char* folder = std::getenv("TMPDIR");
        std::string name = std::string(folder != nullptr ? folder : "/tmp") + "/qen-reader-bench-"
                           + std::to_string(getpid()) + ".dat";
        std::FILE* file = std::fopen(name.c_str(), "wb");
        std::size_t written = 0;
        for (std::size_t n = 0; file != nullptr && written < FileBytes; ++n) {
            std::string line = SampleLine(n);
            written += std::fwrite(line.data(), 1, line.size(), file);
        }
        if (file == nullptr || std::fclose(file) != 0) {
            std::fprintf(stderr, "cannot write %s\n", name.c_str());
            std::exit(1);
        }
        return name;
    }();
    return path;
}

std::size_t FileSize()
{
    static const std::size_t size = [] {
        int descriptor = open(SampleFile().c_str(), O_RDONLY);
        off_t end = lseek(descriptor, 0, SEEK_END);
        close(descriptor);
        return std::size_t(end);
    }();
    return size;
}

void PlainRead(benchmark::State& state)
{
    std::vector<char> buffer(1 << 16);
    for (auto _ : state) {
        int descriptor = open(SampleFile().c_str(), O_RDONLY);
        std::size_t total = 0;
        for (ssize_t got; (got = read(descriptor, buffer.data(), buffer.size())) > 0;) {
            total += std::size_t(got);
            benchmark::DoNotOptimize(buffer.data());
        }
        close(descriptor);
        benchmark::DoNotOptimize(total);
    }
    state.SetBytesProcessed(std::int64_t(state.iterations() * FileSize()));
}

void ItemsOnly(benchmark::State& state)
{
    std::string item;
    for (auto _ : state) {
        OpenRead(SampleFile());
        std::size_t items = 0;
        while (ReadItem(item)) {
            ++items;
        }
        CloseRead();
        benchmark::DoNotOptimize(items);
    }
    state.SetBytesProcessed(std::int64_t(state.iterations() * FileSize()));
}

void ReadWholeColorFile(benchmark::State& state)
{
    auto editor = std::make_unique<EditorState>();
    editor->InputFileName = SampleFile();
    for (auto _ : state) {
        ReadColorFile(*editor);
        benchmark::DoNotOptimize(editor->ColorCount);
    }
    state.counters["colors"] = editor->ColorCount;
    state.SetBytesProcessed(std::int64_t(state.iterations() * FileSize()));
}

BENCHMARK(PlainRead)->Unit(benchmark::kMillisecond);
BENCHMARK(ItemsOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadWholeColorFile)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    SampleFile();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::remove(SampleFile().c_str());
    return 0;
}

// Names made to collide in a known-names table keyed by an unseeded 64-bit
// FNV-1a hash (every name has the same low 20 bits, so every table of up to
// a million slots puts them all in one place) must load about as fast as
// ordinary names of the same count and length. Prints both load times and
// their ratio; fails when the colliding names take more than twice as long.
// Each is the best of several loads, so a busy machine does not decide.
//   colliding_names_check [NAMES]    (default 65536, a power of two)
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/editor_state.h"
#include "app/load_color_file.h"
#include "colors/color_file_reader.h"
#include "tests/support/colliding_names.h"

namespace {

std::string WriteFile(const std::string& label, const std::vector<std::string>& names) {
    const char* folder = std::getenv("TMPDIR");
    const std::string path = std::string(folder != nullptr ? folder : "/tmp") + "/qen-colliding-" +
                             std::to_string(getpid()) + "-" + label + ".dat";
    std::string bytes;
    // Each colour names the one before it, so every name is looked up in
    // the table and the table holds every name.
    for (std::size_t n = 0; n < names.size(); ++n) {
        const std::string value = n == 0 ? "rgb <0.5, 0.25, 0.75>" : names[n - 1];
        bytes += "#declare " + names[n] + " = " + value + ";\r\n";
    }
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr || std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size() ||
        std::fclose(file) != 0) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        std::exit(2);
    }
    return path;
}

double LoadSeconds(const std::string& path, std::size_t expected) {
    auto state = std::make_unique<EditorState>();
    state->InputFileName = path;
    const auto start = std::chrono::steady_clock::now();
    LoadColorFile(*state);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (ColorCount(*state) != int(expected)) {
        std::fprintf(stderr, "%s: %d colours, not %zu\n", path.c_str(), ColorCount(*state), expected);
        std::exit(2);
    }
    return seconds;
}

}  // namespace

int main(int argc, char** argv) {
    const std::size_t count = argc > 1 ? std::size_t(std::strtoul(argv[1], nullptr, 10)) : 65536;
    int blocks = 0;
    while ((std::size_t(1) << blocks) < count) ++blocks;
    std::mt19937_64 random(18);
    const std::vector<std::string> colliding = NamesCollidingInFnv1a(blocks, random);
    const std::vector<std::string> ordinary = OrdinaryNames(colliding.size(), colliding[0].size(), random);
    const std::string collidingPath = WriteFile("colliding", colliding);
    const std::string ordinaryPath = WriteFile("ordinary", ordinary);

    constexpr int Tries = 5;
    constexpr double Bound = 2.0;
    double ordinaryBest = 1e9;
    for (int n = 0; n < Tries; ++n)
        ordinaryBest = std::min(ordinaryBest, LoadSeconds(ordinaryPath, ordinary.size()));
    double collidingBest = 1e9;
    for (int n = 0; n < Tries; ++n)
        collidingBest = std::min(collidingBest, LoadSeconds(collidingPath, colliding.size()));
    std::remove(collidingPath.c_str());
    std::remove(ordinaryPath.c_str());

    const double ratio = collidingBest / ordinaryBest;
    std::printf(
        "names=%zu\nnames.length=%zu\nload.ordinary_ms=%.1f\nload.colliding_ms=%.1f\n"
        "load.colliding_over_ordinary=%.2f\n",
        colliding.size(), colliding[0].size(), ordinaryBest * 1000, collidingBest * 1000, ratio);
    if (ratio > Bound) {
        std::fprintf(stderr,
                     "FAIL: colliding names load %.2f times as slowly as ordinary ones (at most %.1f)\n",
                     ratio, Bound);
        return 1;
    }
    return 0;
}

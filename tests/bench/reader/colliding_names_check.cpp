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

#include "colors/color_file_reader.h"
#include "colors/editor_state.h"

namespace {

constexpr std::uint64_t Offset = 14695981039346656037u;
constexpr std::uint64_t Prime = 1099511628211u;
constexpr std::uint64_t LowBits = (1u << 20) - 1;
constexpr int BlockLength = 4;

const char Alphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_";

std::uint64_t Step(std::uint64_t hash, const std::string& bytes) {
    for (char c : bytes) hash = (hash ^ static_cast<unsigned char>(c)) * Prime;
    return hash;
}

std::string RandomBlock(std::mt19937_64& random) {
    std::string block;
    for (int n = 0; n < BlockLength; ++n) block += Alphabet[random() % (sizeof Alphabet - 1)];
    return block;
}

// Two blocks that take the hash's low bits from the state to one same state
// (the low bits of FNV-1a depend on nothing above them): found by the
// birthday paradox in about a thousand tries.
std::pair<std::string, std::string> CollidingBlocks(std::uint64_t state, std::mt19937_64& random) {
    std::map<std::uint64_t, std::string> seen;
    for (;;) {
        std::string block = RandomBlock(random);
        const std::uint64_t low = Step(state, block) & LowBits;
        auto [at, fresh] = seen.emplace(low, block);
        if (!fresh && at->second != block) return {at->second, block};
    }
}

// 2^blocks names, one block of each pair after the other.
std::vector<std::string> CollidingNames(int blocks, std::mt19937_64& random) {
    std::vector<std::pair<std::string, std::string>> pairs;
    std::uint64_t state = Step(Offset, "C");
    for (int n = 0; n < blocks; ++n) {
        pairs.push_back(CollidingBlocks(state, random));
        state = Step(state, pairs.back().first);
    }
    std::vector<std::string> names;
    for (std::uint64_t choice = 0; choice < (std::uint64_t(1) << blocks); ++choice) {
        std::string name = "C";
        for (int n = 0; n < blocks; ++n)
            name += (choice >> n) & 1 ? pairs[std::size_t(n)].second : pairs[std::size_t(n)].first;
        names.push_back(name);
    }
    return names;
}

std::vector<std::string> OrdinaryNames(std::size_t count, std::size_t length, std::mt19937_64& random) {
    std::vector<std::string> names;
    for (std::size_t n = 0; n < count; ++n) {
        std::string name = "C";
        while (name.size() < length) name += Alphabet[random() % (sizeof Alphabet - 1)];
        names.push_back(name);
    }
    return names;
}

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
    if (state->ColorCount != int(expected)) {
        std::fprintf(stderr, "%s: %d colours, not %zu\n", path.c_str(), state->ColorCount, expected);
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
    const std::vector<std::string> colliding = CollidingNames(blocks, random);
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

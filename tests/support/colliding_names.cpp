#include "tests/support/colliding_names.h"

#include <map>
#include <utility>

namespace {

constexpr std::uint64_t Offset = 14695981039346656037u;
constexpr std::uint64_t Prime = 1099511628211u;
constexpr int BlockLength = 4;

const char Alphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_";

std::uint64_t Step(std::uint64_t hash, std::string_view bytes) {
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
        const std::uint64_t low = Step(state, block) & CollidingLowBits;
        auto [at, fresh] = seen.emplace(low, block);
        if (!fresh && at->second != block) return {at->second, block};
    }
}

}  // namespace

std::uint64_t Fnv1a(std::string_view bytes) { return Step(Offset, bytes); }

std::vector<std::string> NamesCollidingInFnv1a(int blocks, std::mt19937_64& random) {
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

#include "colors/name_search.h"

#include <algorithm>
#include <array>
#include <string>

namespace {

// Each byte with A to Z as a to z.
constexpr std::array<char, 256> FoldTable = [] {
    std::array<char, 256> table{};
    for (int c = 0; c < 256; ++c) table[static_cast<std::size_t>(c)] = static_cast<char>(c);
    for (int c = 'A'; c <= 'Z'; ++c) table[static_cast<std::size_t>(c)] = static_cast<char>(c - 'A' + 'a');
    return table;
}();

char Folded(char c) { return FoldTable[static_cast<unsigned char>(c)]; }

// The folded text anywhere in the name, folded as it is read. Every search
// of a find goes through here once per name, so it is kept a plain loop.
bool Holds(std::string_view name, const std::string& folded) {
    const std::size_t length = folded.size();
    if (name.size() < length) return false;
    const std::size_t lastStart = name.size() - length;
    for (std::size_t start = 0; start <= lastStart; ++start) {
        if (Folded(name[start]) != folded[0]) continue;
        std::size_t matched = 1;
        while (matched < length && Folded(name[start + matched]) == folded[matched]) ++matched;
        if (matched == length) return true;
    }
    return false;
}

}  // namespace

int FindNameHolding(const ColorTable& table, int colorCount, int after, std::string_view text) {
    const int count = std::min(colorCount, RowCount(table));
    if (text.empty() || count < 1) return 0;
    std::string folded(text);
    std::transform(folded.begin(), folded.end(), folded.begin(), Folded);
    const int start = std::clamp(after, 0, count);
    // Rows start + 1 to count, then 1 to start.
    for (int row = start + 1; row <= count; ++row) {
        if (Holds(RowName(table, row), folded)) return row;
    }
    for (int row = 1; row <= start; ++row) {
        if (Holds(RowName(table, row), folded)) return row;
    }
    return 0;
}

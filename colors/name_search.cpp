#include "colors/name_search.h"

#include <algorithm>
#include <string>

namespace {

char Folded(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The text with its letters folded, and where in a name it stands.
struct FoldedText {
    std::string Text;

    bool In(const std::string& name) const {
        if (name.size() < Text.size()) return false;
        const auto same = [](char inName, char inText) { return Folded(inName) == inText; };
        return std::search(name.begin(), name.end(), Text.begin(), Text.end(), same) != name.end();
    }
};

}  // namespace

int FindNameHolding(const ColorTable& table, int colorCount, int after, std::string_view text) {
    const int count = std::min(colorCount, RowCount(table));
    if (text.empty() || count < 1) return 0;
    FoldedText folded;
    for (char c : text) folded.Text += Folded(c);
    const int start = std::clamp(after, 0, count);
    for (int step = 1; step <= count; ++step) {
        const int row = (start + step - 1) % count + 1;
        if (folded.In(TableRow(table, row).Name)) return row;
    }
    return 0;
}

#include "colors/color_table.h"

#include <algorithm>
#include <charconv>
#include <array>
#include <utility>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>

#include "colors/blanks.h"
#include "platform/number_field.h"

namespace {

std::size_t RowOffset(const ColorTable& table, int row) {
    if (row < 1 || row > RowCount(table)) {
        std::abort();
    }
    return std::size_t(row - 1);
}

void Unpack(const char* packed, RowTexts& texts) {
    if (packed == nullptr) return;
    const auto computed = static_cast<unsigned char>(*packed++);
    packed = TakeCounted(packed, texts.Name);
    for (std::size_t n = 0; n < ColorParts; ++n) {
        RowPart& part = texts.Parts[n];
        part.Computed = (computed >> n) & 1;
        if (part.Computed) {
            std::memcpy(&part.Value, packed, sizeof part.Value);
            packed += sizeof part.Value;
        } else {
            packed = TakeCounted(packed, part.Text);
        }
    }
}

std::string_view PackedName(const char* packed) {
    return packed != nullptr ? CountedText(packed + 1) : std::string_view();
}

std::string PartText(const RowPart& part) { return part.Computed ? ComputedText(part.Value) : std::string(part.Text); }

// The name a look-up compares: without its leading blanks.
std::string_view KeyName(const ColorTable& table, std::uint32_t row) {
    return WithoutLeadingBlanks(PackedName(table.Rows[row - 1]));
}

// The first KeyBytes bytes of a name as numbers that sort as the bytes do,
// and its row.
constexpr std::size_t KeyBytes = 12;

struct SortKey {
    std::uint64_t High = 0;
    std::uint32_t Low = 0;
    std::uint32_t Row = 0;

    bool SameKey(const SortKey& other) const { return High == other.High && Low == other.Low; }
};

using ByteCounts = std::array<std::array<std::size_t, 256>, KeyBytes>;

// The row's key, its bytes counted at each place as it is made.
SortKey KeyOf(const ColorTable& table, std::uint32_t row, ByteCounts& counts) {
    const std::string_view name = KeyName(table, row);
    char bytes[KeyBytes + 4] = {};
    CopyBytes(bytes, name.data(), std::min(name.size(), KeyBytes));
    SortKey key;
    for (std::size_t n = 0; n < KeyBytes; ++n) {
        const auto byte = static_cast<unsigned char>(bytes[n]);
        ++counts[n][byte];
        if (n < 8) {
            key.High = (key.High << 8) | byte;
        } else {
            key.Low = (key.Low << 8) | byte;
        }
    }
    key.Row = row;
    return key;
}

// One pass of the sort: by the byte at one place, keeping the order of the
// pass before.
template <class ByteOf>
void SortPass(std::vector<SortKey>& keys, std::vector<SortKey>& sorted, std::array<std::size_t, 256> count,
              ByteOf byteOf) {
    std::size_t start = 0;
    for (std::size_t& place : count) start += std::exchange(place, start);
    for (const SortKey& key : keys) sorted[count[byteOf(key)]++] = key;
    keys.swap(sorted);
}

// Sorted by the key bytes, last byte first: rows of one key stay in row
// order. A byte all keys share needs no pass.
void SortByKey(std::vector<SortKey>& keys, const ByteCounts& counts) {
    std::vector<SortKey> sorted(keys.size());
    for (std::size_t at = KeyBytes; at-- > 0;) {
        if (std::find(counts[at].begin(), counts[at].end(), keys.size()) != counts[at].end()) continue;
        if (at >= 8) {
            const unsigned shift = unsigned(8 * (KeyBytes - 1 - at));
            SortPass(keys, sorted, counts[at], [shift](const SortKey& key) { return (key.Low >> shift) & 0xffu; });
        } else {
            const unsigned shift = unsigned(8 * (7 - at));
            SortPass(keys, sorted, counts[at], [shift](const SortKey& key) { return (key.High >> shift) & 0xffu; });
        }
    }
}

}  // namespace

int RowCount(const ColorTable& table) { return int(table.Rows.size()); }

RowTexts TableRowTexts(const ColorTable& table, int row) {
    RowTexts texts;
    Unpack(table.Rows[RowOffset(table, row)], texts);
    return texts;
}

std::string_view RowName(const ColorTable& table, int row) {
    return PackedName(table.Rows[RowOffset(table, row)]);
}

ColorRecord TableRow(const ColorTable& table, int row) {
    const RowTexts texts = TableRowTexts(table, row);
    return {std::string(texts.Name),   PartText(texts.Parts[0]), PartText(texts.Parts[1]),
            PartText(texts.Parts[2]), PartText(texts.Parts[3]), PartText(texts.Parts[4])};
}

void StoreRowTexts(ColorTable& table, int row, const RowTexts& texts) {
    if (row < 1) {
        std::abort();
    }
    if (row <= table.Indexed) {
        table.ByName.clear();
        table.Indexed = 0;
    }
    std::size_t size = 1 + CountedSize(texts.Name);
    unsigned computed = 0;
    for (std::size_t n = 0; n < ColorParts; ++n) {
        const RowPart& part = texts.Parts[n];
        computed |= unsigned(part.Computed) << n;
        size += part.Computed ? sizeof part.Value : CountedSize(part.Text);
    }
    char* packed = KeepRoom(table.Texts, size);
    packed[0] = char(computed);
    char* at = PutCounted(packed + 1, texts.Name);
    for (const RowPart& part : texts.Parts) {
        if (part.Computed) {
            std::memcpy(at, &part.Value, sizeof part.Value);
            at += sizeof part.Value;
        } else {
            at = PutCounted(at, part.Text);
        }
    }
    if (row == RowCount(table) + 1) {
        table.Rows.push_back(packed);
        return;
    }
    if (row > RowCount(table)) {
        table.Rows.resize(std::size_t(row), nullptr);
    }
    table.Rows[std::size_t(row - 1)] = packed;
}

void StoreRow(ColorTable& table, int row, const ColorRecord& record) {
    StoreRowTexts(table, row,
                  {record.Name,
                   {RowPart{record.RedText}, RowPart{record.GreenText}, RowPart{record.BlueText},
                    RowPart{record.FilterText}, RowPart{record.TransmitText}}});
}

void IndexNames(ColorTable& table, int count) {
    const int rows = std::clamp(count, 0, RowCount(table));
    std::vector<SortKey> keys;
    keys.reserve(std::size_t(rows));
    auto counts = std::make_unique<ByteCounts>();
    for (auto& place : *counts) place.fill(0);
    for (int row = 1; row <= rows; ++row) keys.push_back(KeyOf(table, std::uint32_t(row), *counts));
    SortByKey(keys, *counts);
    // Names that share their first bytes go on in order after them.
    const auto byName = [&table](const SortKey& a, const SortKey& b) {
        return KeyName(table, a.Row) < KeyName(table, b.Row);
    };
    for (auto group = keys.begin(); group != keys.end();) {
        auto end = std::find_if(group, keys.end(), [&](const SortKey& key) { return !key.SameKey(*group); });
        if (end - group > 1) std::stable_sort(group, end, byName);
        group = end;
    }
    table.ByName.clear();
    table.ByName.reserve(keys.size());
    for (const SortKey& key : keys) table.ByName.push_back(key.Row);
    table.Indexed = rows;
}

int FindColorName(const ColorTable& table, int colorCount, const std::string& key) {
    const std::string_view wanted = WithoutBlanksAtEnds(key);
    const int rows = std::min(colorCount, RowCount(table));
    if (rows < 1) {
        return 0;
    }
    if (wanted.empty()) {
        return 1;
    }
    int found = 0;
    // The indexed rows whose names begin with the key stand together.
    auto at = std::lower_bound(table.ByName.begin(), table.ByName.end(), wanted,
                               [&table](std::uint32_t row, std::string_view text) {
                                   return KeyName(table, row) < text;
                               });
    for (; at != table.ByName.end() && KeyName(table, *at).starts_with(wanted); ++at) {
        if (int(*at) <= rows && (found == 0 || int(*at) < found)) found = int(*at);
    }
    if (found != 0) {
        return found;
    }
    for (int row = table.Indexed + 1; row <= rows; ++row) {
        if (KeyName(table, std::uint32_t(row)).starts_with(wanted)) {
            return row;
        }
    }
    return 0;
}

double PartValue(const RowPart& part) { return part.Computed ? part.Value : NumberFromText(std::string(part.Text)); }

std::string ComputedText(double value) {
    char digits[32];
    auto [end, error] = std::to_chars(digits, digits + sizeof digits, value);
    return error == std::errc() ? std::string(digits, end) : std::string("0");
}

std::string NumberText(float value) { return FreeFormatNumber(value, 7, 'E'); }

std::string NumberTextDouble(double value) { return FreeFormatNumber(value, 16, 'D'); }

float ToSingle(double value) {
    constexpr double Largest = std::numeric_limits<float>::max();
    if (!(value == value)) {
        return 0.0f;
    }
    if (value > Largest) {
        return float(Largest);
    }
    if (value < -Largest) {
        return float(-Largest);
    }
    return float(value);
}

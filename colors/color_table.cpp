#include "colors/color_table.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>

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
    packed = TakeCounted(packed, texts.Name);
    for (std::string_view& part : texts.Parts) packed = TakeCounted(packed, part);
}

std::string_view PackedName(const char* packed) { return packed != nullptr ? CountedText(packed) : std::string_view(); }

// The name a look-up compares: without its leading blanks.
std::string_view KeyName(const ColorTable& table, std::uint32_t row) {
    return WithoutLeadingBlanks(PackedName(table.Rows[row - 1]));
}

// The first 16 bytes of a name, in an order that sorts as the bytes do.
struct SortKey {
    std::uint64_t High = 0;
    std::uint64_t Low = 0;
    std::uint32_t Row = 0;
};

std::uint64_t BigEndianWord(std::string_view bytes) {
    std::uint64_t word = 0;
    for (std::size_t n = 0; n < 8; ++n) {
        word = (word << 8) | (n < bytes.size() ? static_cast<unsigned char>(bytes[n]) : 0u);
    }
    return word;
}

SortKey KeyOf(const ColorTable& table, std::uint32_t row) {
    const std::string_view name = KeyName(table, row);
    return {BigEndianWord(name), BigEndianWord(name.size() > 8 ? name.substr(8) : std::string_view()), row};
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
    return {std::string(texts.Name),     std::string(texts.Parts[0]), std::string(texts.Parts[1]),
            std::string(texts.Parts[2]), std::string(texts.Parts[3]), std::string(texts.Parts[4])};
}

void StoreRowTexts(ColorTable& table, int row, const RowTexts& texts) {
    if (row < 1) {
        std::abort();
    }
    if (row <= table.Indexed) {
        table.ByName.clear();
        table.Indexed = 0;
    }
    std::size_t size = CountedSize(texts.Name);
    for (std::string_view part : texts.Parts) size += CountedSize(part);
    char* packed = KeepRoom(table.Texts, size);
    char* at = PutCounted(packed, texts.Name);
    for (std::string_view part : texts.Parts) at = PutCounted(at, part);
    if (row > RowCount(table)) {
        table.Rows.resize(std::size_t(row), nullptr);
    }
    table.Rows[std::size_t(row - 1)] = packed;
}

void StoreRow(ColorTable& table, int row, const ColorRecord& record) {
    StoreRowTexts(table, row,
                  {record.Name,
                   {record.RedText, record.GreenText, record.BlueText, record.FilterText, record.TransmitText}});
}

void IndexNames(ColorTable& table, int count) {
    const int rows = std::clamp(count, 0, RowCount(table));
    std::vector<SortKey> keys;
    keys.reserve(std::size_t(rows));
    for (int row = 1; row <= rows; ++row) keys.push_back(KeyOf(table, std::uint32_t(row)));
    const auto before = [&table](const SortKey& a, const SortKey& b) {
        if (a.High != b.High) return a.High < b.High;
        if (a.Low != b.Low) return a.Low < b.Low;
        const std::string_view first = KeyName(table, a.Row);
        const std::string_view second = KeyName(table, b.Row);
        return first != second ? first < second : a.Row < b.Row;
    };
    std::sort(keys.begin(), keys.end(), before);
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

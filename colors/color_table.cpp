#include "colors/color_table.h"

#include <algorithm>
#include <charconv>
#include <array>
#include <bit>
#include <utility>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>

#include "colors/blanks.h"
#include "colors/number_from_text.h"
#include "platform/huge_pages.h"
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
    std::uint64_t High;
    std::uint32_t Low;
    std::uint32_t Row;

    bool SameKey(const SortKey& other) const { return High == other.High && Low == other.Low; }
    bool Before(const SortKey& other) const {
        return High != other.High ? High < other.High : Low != other.Low ? Low < other.Low : Row < other.Row;
    }
    unsigned ByteAt(std::size_t at) const {
        return at < 8 ? unsigned(High >> (8 * (7 - at))) & 0xffu : unsigned(Low >> (8 * (11 - at))) & 0xffu;
    }
};

// The bytes from `at` as a number of that many bytes, the first highest.
template <class Number>
Number BigEndian(const char* at) {
    Number number;
    std::memcpy(&number, at, sizeof number);
    if constexpr (std::endian::native == std::endian::little) {
        number = sizeof number == 8 ? Number(__builtin_bswap64(number)) : Number(__builtin_bswap32(std::uint32_t(number)));
    }
    return number;
}

// The same from `at` of the text, zeros past its end: loaded at once when
// the text holds all the bytes, else put together a byte at a time (bytes
// copied aside would be read back before they were stored, which is slow).
template <class Number>
Number PaddedBigEndian(std::string_view text, std::size_t at) {
    if (text.size() >= at + sizeof(Number)) return BigEndian<Number>(text.data() + at);
    Number number = 0;
    for (std::size_t n = at; n < text.size(); ++n) {
        number |= Number(Number(static_cast<unsigned char>(text[n])) << (8 * (sizeof(Number) - 1 - (n - at))));
    }
    return number;
}

SortKey KeyOf(const ColorTable& table, std::uint32_t row) {
    const std::string_view name = KeyName(table, row);
    return {PaddedBigEndian<std::uint64_t>(name, 0), PaddedBigEndian<std::uint32_t>(name, 8), row};
}

// Fewer keys than this are sorted one by one.
constexpr std::size_t FewKeys = 32;

void SortFewKeys(SortKey* keys, std::size_t count) {
    for (std::size_t n = 1; n < count; ++n) {
        const SortKey key = keys[n];
        std::size_t place = n;
        for (; place > 0 && key.Before(keys[place - 1]); --place) keys[place] = keys[place - 1];
        keys[place] = key;
    }
}

// A run of keys sorted by the bytes at the places given (the last byte
// first), each pass keeping the order of the one before, so keys alike in
// those bytes keep their order. A pass reads the keys in order and writes
// each into its byte's part of the scratch, with no branch on what they
// hold. Scratch has room for as many keys.
void SortRunByBytes(SortKey* keys, SortKey* scratch, std::size_t count, const std::size_t* places, std::size_t passes) {
    SortKey* from = keys;
    SortKey* to = scratch;
    for (std::size_t pass = 0; pass < passes; ++pass) {
        const std::size_t at = places[pass];
        std::array<std::size_t, 256> next{};
        for (std::size_t n = 0; n < count; ++n) ++next[from[n].ByteAt(at)];
        std::size_t before = 0;
        for (std::size_t& start : next) before += std::exchange(start, before);
        for (std::size_t n = 0; n < count; ++n) to[next[from[n].ByteAt(at)]++] = from[n];
        std::swap(from, to);
    }
    if (from != keys) std::copy(from, from + count, keys);
}

// Keys in row order sorted by their bytes, then by row, a byte at a time
// where they differ (`shared` has the places of those they do not): first
// by the first such byte, then each run of keys alike in it by the bytes
// after it on its own, in memory small enough to stay near.
void SortByBytes(std::vector<SortKey>& keys, std::uint32_t shared) {
    if (keys.size() <= FewKeys) {
        SortFewKeys(keys.data(), keys.size());
        return;
    }
    // The places of the bytes the keys differ in, the last first.
    std::array<std::size_t, KeyBytes> places{};
    std::size_t differing = 0;
    for (std::size_t at = KeyBytes; at-- > 0;) {
        if (((shared >> at) & 1) == 0) places[differing++] = at;
    }
    if (differing == 0) return;
    std::vector<SortKey> scratch;
    scratch.reserve(keys.size());
    AskForHugePages(scratch.data(), keys.size() * sizeof(SortKey));
    scratch.resize(keys.size());
    const std::size_t first = places[differing - 1];
    SortRunByBytes(keys.data(), scratch.data(), keys.size(), &first, 1);
    for (std::size_t start = 0; start < keys.size();) {
        const unsigned byte = keys[start].ByteAt(first);
        std::size_t end = start + 1;
        while (end < keys.size() && keys[end].ByteAt(first) == byte) ++end;
        if (end - start <= FewKeys) {
            SortFewKeys(&keys[start], end - start);
        } else {
            SortRunByBytes(&keys[start], &scratch[start], end - start, places.data(), differing - 1);
        }
        start = end;
    }
}

// The places of the key bytes every key has alike.
std::uint32_t SharedBytes(const std::vector<SortKey>& keys) {
    if (keys.empty()) return 0;
    std::uint64_t highDiffers = 0;
    std::uint32_t lowDiffers = 0;
    for (const SortKey& key : keys) {
        highDiffers |= key.High ^ keys[0].High;
        lowDiffers |= key.Low ^ keys[0].Low;
    }
    const SortKey differs{highDiffers, lowDiffers, 0};
    std::uint32_t shared = 0;
    for (std::size_t at = 0; at < KeyBytes; ++at) shared |= std::uint32_t(differs.ByteAt(at) == 0) << at;
    return shared;
}

}  // namespace

int RowCount(const ColorTable& table) { return int(table.Rows.size()); }

RowTexts TableRowTexts(const ColorTable& table, int row) {
    RowTexts texts;
    Unpack(table.Rows[RowOffset(table, row)], texts);
    return texts;
}

const char* RowCountedName(const ColorTable& table, int row) {
    const char* packed = table.Rows[RowOffset(table, row)];
    return packed != nullptr ? packed + 1 : nullptr;
}

std::string_view RowName(const ColorTable& table, int row) {
    return PackedName(table.Rows[RowOffset(table, row)]);
}

ColorRecord TableRow(const ColorTable& table, int row) {
    const RowTexts texts = TableRowTexts(table, row);
    return {std::string(texts.Name),   PartText(texts.Parts[0]), PartText(texts.Parts[1]),
            PartText(texts.Parts[2]), PartText(texts.Parts[3]), PartText(texts.Parts[4])};
}

void StoreRowParts(ColorTable& table, int row, std::string_view name,
                   const std::array<std::string_view, ColorParts>& texts,
                   const std::array<double, ColorParts>& values, unsigned computed) {
    if (row < 1) {
        std::abort();
    }
    if (row <= table.Indexed) {
        table.ByName.clear();
        table.Indexed = 0;
    }
    std::size_t size = 1 + CountedSize(name);
#pragma GCC unroll 5
    for (std::size_t n = 0; n < ColorParts; ++n) {
        size += (computed >> n) & 1 ? sizeof(double) : CountedSize(texts[n]);
    }
    char* packed = KeepRoom(table.Texts, size);
    packed[0] = char(computed);
    char* at = PutCounted(packed + 1, name);
#pragma GCC unroll 5
    for (std::size_t n = 0; n < ColorParts; ++n) {
        if ((computed >> n) & 1) {
            std::memcpy(at, &values[n], sizeof(double));
            at += sizeof(double);
        } else {
            at = PutCounted(at, texts[n]);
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

void StoreRowTexts(ColorTable& table, int row, const RowTexts& texts) {
    std::array<std::string_view, ColorParts> partTexts;
    std::array<double, ColorParts> values;
    unsigned computed = 0;
    for (std::size_t n = 0; n < ColorParts; ++n) {
        partTexts[n] = texts.Parts[n].Text;
        values[n] = texts.Parts[n].Value;
        computed |= unsigned(texts.Parts[n].Computed) << n;
    }
    StoreRowParts(table, row, texts.Name, partTexts, values, computed);
}

void StoreRow(ColorTable& table, int row, const ColorRecord& record) {
    StoreRowTexts(table, row,
                  {record.Name,
                   {RowPart{record.RedText}, RowPart{record.GreenText}, RowPart{record.BlueText},
                    RowPart{record.FilterText}, RowPart{record.TransmitText}}});
}

namespace {

// A name and its row, for sorting names alike in their first KeyBytes
// bytes: the eight bytes after those as a number that sorts as they do
// (zeros past the end) decide most comparisons without a look at the text.
struct AlikeName {
    static constexpr std::size_t Longest = 0xffffffffu;
    std::uint64_t Next;
    const char* Data;
    std::uint32_t Size;
    std::uint32_t Row;

    bool operator<(const AlikeName& other) const {
        if (Next != other.Next) return Next < other.Next;
        // Eight bytes at a time as numbers, then byte by byte, then the
        // shorter first: as the texts sort, without a call.
        const std::size_t common = std::min(Size, other.Size);
        std::size_t at = 0;
        for (; at + 8 <= common; at += 8) {
            const std::uint64_t a = BigEndian<std::uint64_t>(Data + at);
            const std::uint64_t b = BigEndian<std::uint64_t>(other.Data + at);
            if (a != b) return a < b;
        }
        for (; at < common; ++at) {
            const auto a = static_cast<unsigned char>(Data[at]);
            const auto b = static_cast<unsigned char>(other.Data[at]);
            if (a != b) return a < b;
        }
        return Size != other.Size ? Size < other.Size : Row < other.Row;
    }
};

AlikeName AlikeOf(std::string_view name, std::uint32_t row) {
    return {PaddedBigEndian<std::uint64_t>(name, KeyBytes), name.data(), std::uint32_t(name.size()), row};
}

// The keys' names are one name of at most KeyBytes bytes: in row order.
bool SameShortName(const ColorTable& table, std::vector<SortKey>::const_iterator from,
                   std::vector<SortKey>::const_iterator end) {
    const std::size_t first = KeyName(table, from->Row).size();
    return first <= KeyBytes &&
           std::all_of(from, end, [&](const SortKey& key) { return KeyName(table, key.Row).size() == first; });
}

}  // namespace

void IndexNames(ColorTable& table, int count) {
    const int rows = std::clamp(count, 0, RowCount(table));
    std::vector<SortKey> keys;
    keys.reserve(std::size_t(rows));
    AskForHugePages(keys.data(), std::size_t(rows) * sizeof(SortKey));
    for (int row = 1; row <= rows; ++row) keys.push_back(KeyOf(table, std::uint32_t(row)));
    SortByBytes(keys, SharedBytes(keys));
    // Names that share their first bytes go on in order after them, each
    // name looked up once, not at each comparison; the same short name
    // again and again is in order already.
    std::vector<AlikeName> alike;
    for (auto group = keys.begin(); group != keys.end();) {
        auto end = std::find_if(group, keys.end(), [&](const SortKey& key) { return !key.SameKey(*group); });
        if (end - group > 1 && !SameShortName(table, group, end)) {
            alike.clear();
            for (auto key = group; key != end; ++key) {
                const std::string_view name = KeyName(table, key->Row);
                if (name.size() > AlikeName::Longest) break;
                alike.push_back(AlikeOf(name, key->Row));
            }
            if (alike.size() < std::size_t(end - group)) {
                std::stable_sort(group, end, [&table](const SortKey& a, const SortKey& b) {
                    return KeyName(table, a.Row) < KeyName(table, b.Row);
                });
            } else {
                std::sort(alike.begin(), alike.end());
                for (std::size_t n = 0; n < alike.size(); ++n) group[std::ptrdiff_t(n)].Row = alike[n].Row;
            }
        }
        group = end;
    }
    table.ByName.clear();
    table.ByName.reserve(keys.size());
    AskForHugePages(table.ByName.data(), keys.size() * sizeof(std::uint32_t));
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
    // Only a NaN differs from itself; it becomes 0, as the comparisons below would let it through.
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

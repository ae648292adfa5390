// The table of named colours: rows of six texts, as many as the file holds.
// Components stay the texts they came from and become numbers only when a
// row is loaded.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "colors/text_store.h"

// Red, green, blue, filter and transmit, in this order.
constexpr std::size_t ColorParts = 5;

struct ColorRecord {
    std::string Name;
    std::string RedText;
    std::string GreenText;
    std::string BlueText;
    // Empty for a colour without filter or transmit: 0.
    std::string FilterText = {};
    std::string TransmitText = {};
};

// A part as a row keeps it: the file's own text, or the number an
// expression of the file gave (its text, ComputedText, is made only when a
// ColorRecord is asked for). Empty and not computed: never given.
struct RowPart {
    std::string_view Text;
    double Value = 0.0;
    bool Computed = false;
};

// A row as it stands in the table: valid while the table lives.
struct RowTexts {
    std::string_view Name;
    std::array<RowPart, ColorParts> Parts{};
};

struct ColorTable {
    // Row n (1 to Rows.size()) is Rows[n - 1]: a byte telling which parts
    // are computed numbers, then the name and each part one after another
    // in Texts, a text after its length, a number as its 8 bytes (null:
    // every text empty). A file of a million colours costs its texts and a
    // pointer a row.
    std::deque<const char*> Rows;
    TextStore Texts;
    // Rows 1 to Indexed, ordered by name without leading blanks, each name
    // in row order: FindColorName looks there first, then at the rows after
    // them one by one.
    std::vector<std::uint32_t> ByName;
    int Indexed = 0;
};

int RowCount(const ColorTable& table);
// Row 1 to RowCount. Any other row number is a programming fault and aborts.
ColorRecord TableRow(const ColorTable& table, int row);
RowTexts TableRowTexts(const ColorTable& table, int row);
std::string_view RowName(const ColorTable& table, int row);
// Puts the texts into row (1 or more), adding empty rows up to it.
void StoreRow(ColorTable& table, int row, const ColorRecord& record);
void StoreRowTexts(ColorTable& table, int row, const RowTexts& texts);
// Where the row keeps its name, counted (CountedText reads it), for as long
// as the table's texts; null for a row never stored.
const char* RowCountedName(const ColorTable& table, int row);
// The same from the parts as a reader has them: part n is values[n] when
// bit n of `computed` is set, else texts[n].
void StoreRowParts(ColorTable& table, int row, std::string_view name,
                   const std::array<std::string_view, ColorParts>& texts,
                   const std::array<double, ColorParts>& values, unsigned computed);
// The part's value: its number, or the number its text begins with.
double PartValue(const RowPart& part);
// The text a table row keeps for a computed part: one that NumberFromText
// reads back to the same double.
std::string ComputedText(double value);

// Orders rows 1 to count by name, so that FindColorName need not look at
// every row of a large file.
void IndexNames(ColorTable& table, int count);
// The first row among 1 to colorCount whose name, without its leading blanks,
// begins with the key (blanks at both ends of the key removed); 0 if none.
int FindColorName(const ColorTable& table, int colorCount, const std::string& key);

// Free-format text of a single value, 7 significant digits, first character a
// blank or "-": 0.5 gives " .5", 1E-8 gives " 1E-08".
std::string NumberText(float value);
// The same with 16 significant digits and D as the exponent letter.
std::string NumberTextDouble(double value);

// A double rounded to single precision, saturating at the largest finite
// single, so no infinity reaches colour arithmetic.
float ToSingle(double value);

// The table of named colours: rows of four texts, as many as the file holds.
// Components stay the texts they came from and become numbers only when a
// row is loaded.
#pragma once

#include <deque>
#include <string>

struct ColorRecord {
    std::string Name;
    std::string RedText;
    std::string GreenText;
    std::string BlueText;
};

struct ColorTable {
    // Row n (1 to Rows.size()) is Rows[n - 1]; use TableRow to keep that exact.
    // A deque grows without moving the rows it has, so a large file never
    // holds two copies of its table while it loads.
    std::deque<ColorRecord> Rows;
};

// Row 1 to RowCount. Any other row number is a programming fault and aborts.
ColorRecord& TableRow(ColorTable& table, int row);
const ColorRecord& TableRow(const ColorTable& table, int row);

int RowCount(const ColorTable& table);
// Puts the record into row (1 or more), adding empty rows up to it.
void StoreRow(ColorTable& table, int row, ColorRecord record);

// The first row among 1 to colorCount whose name, without its leading blanks,
// begins with the key (blanks at both ends of the key removed); 0 if none.
int FindColorName(const ColorTable& table, int colorCount, const std::string& key);

// The double value of the number at the start of the text; 0 when there is
// none. Saturates at the largest finite double.
double NumberFromText(const std::string& text);

// Free-format text of a single value, 7 significant digits, first character a
// blank or "-": 0.5 gives " .5", 1E-8 gives " 1E-08".
std::string NumberText(float value);
// The same with 16 significant digits and D as the exponent letter.
std::string NumberTextDouble(double value);

// A double rounded to single precision, saturating at the largest finite
// single, so no infinity reaches colour arithmetic.
float ToSingle(double value);

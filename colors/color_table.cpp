/*
 * Keeps the colour rows under numbers that start at 1, finds a colour by the beginning of its
 * name, and turns numbers into text or single precision. Both forms of TableRow go through
 * RowOffset, which checks the number before it becomes an index.
 */
#include "colors/color_table.h"

#include <cstdlib>
#include <limits>
#include <string_view>

#include "colors/blanks.h"
#include "platform/number_field.h"

namespace {

std::size_t RowOffset(const ColorTable& table, int row) {
    if (row < 1 || row > RowCount(table)) {
        std::abort();
    }
    return std::size_t(row - 1);
}

}  // namespace

int RowCount(const ColorTable& table) { return int(table.Rows.size()); }

void StoreRow(ColorTable& table, int row, ColorRecord record) {
    if (row < 1) {
        std::abort();
    }
    if (row > RowCount(table)) {
        // Storing row 5 in a table of 3 adds rows 4 and 5, and row 4 stays empty.
        table.Rows.resize(std::size_t(row));
    }
    TableRow(table, row) = std::move(record);
}

ColorRecord& TableRow(ColorTable& table, int row) { return table.Rows[RowOffset(table, row)]; }

const ColorRecord& TableRow(const ColorTable& table, int row) { return table.Rows[RowOffset(table, row)]; }

int FindColorName(const ColorTable& table, int colorCount, const std::string& key) {
    std::string_view wanted = WithoutBlanksAtEnds(key);
    // The count can exceed the rows held, because ParseColorItem counts colours past the last row
    // without storing them.
    int rows = colorCount < RowCount(table) ? colorCount : RowCount(table);
    for (int row = 1; row <= rows; ++row) {
        if (WithoutLeadingBlanks(TableRow(table, row).Name).starts_with(wanted)) {
            return row;
        }
    }
    return 0;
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

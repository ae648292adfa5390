#include "colors/color_table.h"

#include <cstdlib>
#include <limits>
#include <string_view>

#include "colors/blanks.h"
#include "platform/number_field.h"

namespace {

std::size_t RowOffset(int row)
{
    if (row < 1 || row > ColorTableRows) {
        std::abort();
    }
    return std::size_t(row - 1);
}

}  // namespace

ColorRecord& TableRow(ColorTable& table, int row)
{
    return table.Rows[RowOffset(row)];
}

const ColorRecord& TableRow(const ColorTable& table, int row)
{
    return table.Rows[RowOffset(row)];
}

int FindColorName(const ColorTable& table, int colorCount, const std::string& key)
{
    std::string_view wanted = WithoutBlanksAtEnds(key);
    int rows = colorCount < ColorTableRows ? colorCount : ColorTableRows;
    for (int row = 1; row <= rows; ++row) {
        if (WithoutLeadingBlanks(TableRow(table, row).Name).starts_with(wanted)) {
            return row;
        }
    }
    return 0;
}

std::string NumberText(float value)
{
    return FreeFormatNumber(value, 7, 'E');
}

std::string NumberTextDouble(double value)
{
    return FreeFormatNumber(value, 16, 'D');
}

float ToSingle(double value)
{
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

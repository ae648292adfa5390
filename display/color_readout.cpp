#include "display/color_readout.h"

#include <array>
#include <string>
#include <string_view>

#include "display/color_entry.h"
#include "platform/number_field.h"
#include "platform/screen_services.h"

namespace {

constexpr int SwatchIndex = 1;
constexpr int SwatchLeft = 7;
constexpr int SwatchTop = 26;
constexpr int SwatchRight = 313;
constexpr int SwatchBottom = 70;
constexpr int ReadoutRow = 2;
constexpr int ReadoutEndColour = 8;

// Each field owns its cells up to the next one; the last stops short of
// the column of the bar's right outline.
struct ReadoutField {
    int Colour;
    int Column;
    std::string_view Format;
};

constexpr std::array<ReadoutField, 3> ReadoutFields{{
    {4, 3, "Red: #.##"},
    {2, 15, "Green: #.##"},
    {3, 29, "Blue: #.##"},
}};
constexpr int ReadoutOutlineColumn = 40;

int LastColumnOf(std::size_t field) {
    const bool last = field + 1 == ReadoutFields.size();
    return (last ? ReadoutOutlineColumn : ReadoutFields[field + 1].Column) - 1;
}

// A component a file put far outside 0 to 1 prints wide ("%100.00"); it is
// cut at the end of the field's cells. Blanks fill the rest of them, so no
// digit of an earlier, wider value stays behind.
void PrintField(const ReadoutField& field, int lastColumn, float value) {
    std::string text = FormatField(std::string(field.Format), value);
    text.resize(static_cast<std::size_t>(lastColumn - field.Column + 1), ' ');
    SetTextColor(field.Colour);
    MoveCursor(ReadoutRow, field.Column);
    PrintText(text, true);
}

}  // namespace

void ShowColorReadout(float red, float green, float blue, ColorLook look) {
    SetColorEntry(SwatchIndex, red, green, blue, look);
    FillBox(SwatchLeft, SwatchTop, SwatchRight, SwatchBottom, SwatchIndex);
    const std::array<float, 3> values{red, green, blue};
    for (std::size_t i = 0; i < ReadoutFields.size(); ++i)
        PrintField(ReadoutFields[i], LastColumnOf(i), values[i]);
    SetTextColor(ReadoutEndColour);
}

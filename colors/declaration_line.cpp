/*
 * Builds one #declare line from a name and a colour; the same component formatter decides how a
 * number looks and whether filter and transmit appear.
 */
#include "colors/declaration_line.h"

#include <charconv>
#include <cmath>

#include "colors/blanks.h"
#include "colors/color_table.h"
#include "colors/number_from_text.h"
#include "platform/number_field.h"

std::string WrittenComponent(float value) {
    std::string field = FormatField("#.##", value);
    if (field.empty() || field[0] != '%') {
        return field;
    }
    char digits[64];
    // Reached when the field starts with "%": below 1e5 two decimals are kept, so 12.5 gives
    // 12.50; larger values take the shortest text that reads back to the same float.
    auto [end, error] = std::fabs(value) < 1e5f ? std::to_chars(digits, digits + sizeof digits, value,
                                                                std::chars_format::fixed, 2)
                                                : std::to_chars(digits, digits + sizeof digits, value);
    return error == std::errc() ? std::string(digits, end) : std::string("0");
}

// Tests the written text, not the value: 0.004 rounds to zero at two decimals, so its part is left
// out.
bool WritesPart(float value) { return NumberFromText(WrittenComponent(value)) != 0.0; }

std::string DeclarationLine(const std::string& name, const EditColor& color, const std::string& comment,
                            bool semicolon, const std::string& lineEnd) {
    std::string shownName = name;
    RemoveLeadingBlanks(shownName);
    std::string line = "#declare " + shownName + " = color red " + WrittenComponent(color.Red) + " green " +
                       WrittenComponent(color.Green) + " blue " + WrittenComponent(color.Blue);
    if (WritesPart(color.Filter)) line += " filter " + WrittenComponent(color.Filter);
    if (WritesPart(color.Transmit)) line += " transmit " + WrittenComponent(color.Transmit);
    // The comment text goes in unchanged, so it must itself open the comment that covers the
    // closing words.
    return line + (semicolon ? ";" : "") + comment + " QEN designed color" + lineEnd;
}

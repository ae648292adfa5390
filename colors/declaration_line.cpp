/*
 * Builds the text of one saved declaration line, with two decimals for each component that fits
 * the fixed field.
 */
#include <charconv>
#include <cmath>

#include "colors/blanks.h"
#include "colors/color_file_writer.h"
#include "platform/number_field.h"

std::string WrittenComponent(float value) {
    std::string field = FormatField("#.##", value);
    if (field.empty() || field[0] != '%') {
        return field;
    }
    char digits[64];
    // Below 100000 in size the value keeps two decimals, so 12.5 gives "12.50"; from there on the
    // shortest form is used, so 1e20 gives "1e+20".
    auto [end, error] = std::fabs(value) < 1e5f ? std::to_chars(digits, digits + sizeof digits, value,
                                                                std::chars_format::fixed, 2)
                                                : std::to_chars(digits, digits + sizeof digits, value);
    return error == std::errc() ? std::string(digits, end) : std::string("0");
}

std::string DeclarationLine(const std::string& name, float red, float green, float blue,
                            const std::string& comment, bool semicolon) {
    // Works on a copy, so the caller's name keeps its blanks.
    std::string shownName = name;
    RemoveLeadingBlanks(shownName);
    // The comment is joined on directly, so any blank before it must be part of it.
    return "#declare " + shownName + " = color red " + WrittenComponent(red) + " green " +
           WrittenComponent(green) + " blue " + WrittenComponent(blue) + (semicolon ? ";" : "") + comment +
           " QEN designed color\r\n";
}

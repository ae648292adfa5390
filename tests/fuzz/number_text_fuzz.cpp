// Any single and double (the first 4 and the next 8 bytes) and any format
// (the rest): NumberText and its 16-digit form must read back through
// NumberFromText to the value rounded to their digits, within half a unit of
// the last digit; "#.##" must be within 0.005 of the value and no longer than
// its form allows; FormatField must replace each "#.##" and keep the rest.
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "colors/color_table.h"
#include "colors/number_from_text.h"
#include "platform/number_field.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

std::string Number(double value) {
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

// The power of ten of the value's first digit once rounded to the digits.
int DecimalExponent(double value, int digits) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*e", digits - 1, std::fabs(value));
    return std::atoi(std::strchr(text, 'e') + 1);
}

bool PrintedForm(const std::string& text, const std::string& letters) {
    if (text.empty() || (text[0] != ' ' && text[0] != '-')) return false;
    return text.find_first_not_of("0123456789." + letters, 1) == std::string::npos;
}

// Half a unit of the last of the digits, and a little for the double that
// the digits read back as.
void CheckReadsBack(double value, const std::string& text, int digits, std::size_t longest) {
    CHECK_PROPERTY(PrintedForm(text, digits == 7 ? "E+-" : "D+-") && text.size() <= longest,
                   Number(value) + " prints as " + Shown(text));
    const double back = NumberFromText(text);
    if (!std::isfinite(value)) {
        CHECK_PROPERTY(back == (std::isnan(value) ? 0.0 : std::copysign(DBL_MAX, value)) ||
                           std::fabs(back) >= 1.797693e308,
                       "non-finite " + Number(value) + " prints as " + Shown(text));
        return;
    }
    const double unit = std::pow(10.0, DecimalExponent(value, digits) - (digits - 1));
    const double allowed = 0.5 * unit * (1 + 1e-9) + 4 * std::fabs(value) * DBL_EPSILON;
    CHECK_PROPERTY(std::fabs(back - value) <= allowed,
                   Number(value) + " prints as " + Shown(text) + ", which reads as " + Number(back));
}

// The field: hundredths rounded half up from the exact value.
void CheckField(float value) {
    const std::string field = FormatField("#.##", value);
    const double exact = value;
    if (std::isnan(exact)) {
        CHECK_PROPERTY(field == "0.00", "NaN gives the field " + Shown(field));
        return;
    }
    if (std::isinf(exact)) {
        CHECK_PROPERTY(field == (exact > 0 ? "%1.797693E+308" : "%-1.797693E+308"),
                       "infinity gives " + Shown(field));
        return;
    }
    const bool percent = field[0] == '%';
    const double back = NumberFromText(percent ? field.substr(1) : field);
    if (std::fabs(exact) < 100000) {
        CHECK_PROPERTY(std::fabs(back - exact) <= 0.005 * (1 + 1e-9),
                       Number(exact) + " gives the field " + Shown(field));
        const bool shortForm = (exact >= 0 && back < 10) || (exact < 0 && back > -1);
        CHECK_PROPERTY(shortForm ? field.size() == 4 && !percent : percent && field.size() <= 10,
                       Number(exact) + " gives the field " + Shown(field));
    } else {
        CHECK_PROPERTY(percent && field.size() <= 14, Number(exact) + " gives the field " + Shown(field));
        CHECK_PROPERTY(std::fabs(back - exact) <= 5e-7 * std::fabs(exact),
                       Number(exact) + " gives the field " + Shown(field));
    }
}

void CheckFormat(const std::string& format, float value) {
    const std::string field = FormatField("#.##", value);
    std::string expected;
    std::size_t from = 0;
    for (std::size_t at = format.find("#.##"); at != std::string::npos; at = format.find("#.##", from)) {
        expected += format.substr(from, at - from) + field;
        from = at + 4;
    }
    expected += format.substr(from);
    CHECK_PROPERTY(FormatField(format, value) == expected,
                   "format " + Shown(format) + " with " + Number(value));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    float single = 0.0f;
    double wide = 0.0;
    std::memcpy(&single, data, std::min<std::size_t>(size, sizeof single));
    if (size > sizeof single)
        std::memcpy(&wide, data + sizeof single, std::min(size - sizeof single, sizeof wide));
    const std::string format(
        reinterpret_cast<const char*>(data) + std::min(size, sizeof single + sizeof wide),
        size - std::min(size, sizeof single + sizeof wide));

    CheckReadsBack(single, NumberText(single), 7, 14);
    CheckReadsBack(wide, NumberTextDouble(wide), 16, 23);
    CheckField(single);
    CheckFormat(format, single);
    return 0;
}

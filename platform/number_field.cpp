/*
 * Turns floating-point values into decimal text by way of their exact decimal expansion, so that
 * rounding half up is decided on the true value and not on digits rounded before. FormatField
 * hands each field to FieldText, which rounds to hundredths or, from 100000 up, calls
 * FreeFormatNumber. That one expands the value, cuts it to the significant digits and then picks
 * the plain or the exponent form. Both paths replace NaN and infinities first, because the digit
 * code expects finite numbers.
 */
#include "platform/number_field.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string_view>
#include <system_error>

namespace {

// Enough digits after the point to hold every double exactly: the longest
// exact expansion has 767 significant digits, a widened single 149 decimals.
constexpr int ExactScientificDigits = 770;
constexpr int ExactFixedDecimals = 160;

// Decimal value Digits[0].Digits[1...] x 10^Exponent, no leading zero.
struct DecimalDigits {
    std::string Digits;
    int Exponent = 0;
};

double FiniteOrSaturated(double value) {
    if (std::isnan(value)) {
        return 0.0;
    }
    if (std::isinf(value)) {
        return value > 0 ? std::numeric_limits<double>::max() : -std::numeric_limits<double>::max();
    }
    return value;
}

// Adds one unit in the last place of a string of decimal digits; true when
// the carry runs out of the top (the digits were all 9 and are now all 0).
bool IncrementDigits(std::string& digits) {
    for (std::size_t i = digits.size(); i > 0; --i) {
        if (digits[i - 1] != '9') {
            ++digits[i - 1];
            return false;
        }
        digits[i - 1] = '0';
    }
    return true;
}

// The exact decimal expansion of a positive finite value.
DecimalDigits ExactDigits(double magnitude) {
    // The 32 spare characters cover the first digit, the point and the exponent, so to_chars does
    // not run out of room for a finite value.
    char text[ExactScientificDigits + 32];
    auto result = std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific,
                                ExactScientificDigits);
    std::string_view written(text, std::size_t(result.ptr - text));
    std::size_t exponentAt = written.find('e');
    DecimalDigits decimal;
    for (char c : written.substr(0, exponentAt)) {
        if (c >= '0' && c <= '9') {
            decimal.Digits.push_back(c);
        }
    }
    std::string_view exponent = written.substr(exponentAt + 1);
    if (!exponent.empty() && exponent.front() == '+') {
        exponent.remove_prefix(1);
    }
    std::from_chars(exponent.data(), exponent.data() + exponent.size(), decimal.Exponent);
    return decimal;
}

void DropTrailingZeros(std::string& digits) {
    while (digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
    }
}

// Rounds half up to at most count significant digits.
void RoundSignificant(DecimalDigits& decimal, std::size_t count) {
    if (decimal.Digits.size() > count) {
        bool up = decimal.Digits[count] >= '5';
        decimal.Digits.resize(count);
        // A carry out of the top leaves only zeros: 99.97 to three digits goes from 999 to 000,
        // becomes a single 1 and moves the exponent from 1 to 2, which reads 100.
        if (up && IncrementDigits(decimal.Digits)) {
            decimal.Digits.assign(1, '1');
            ++decimal.Exponent;
        }
    }
    DropTrailingZeros(decimal.Digits);
}

std::string ExponentForm(const DecimalDigits& decimal, char letter) {
    std::string text(1, decimal.Digits[0]);
    if (decimal.Digits.size() > 1) {
        text += '.';
        text.append(decimal.Digits, 1);
    }
    text += letter;
    text += decimal.Exponent < 0 ? '-' : '+';
    std::string exponent = std::to_string(std::abs(decimal.Exponent));
    if (exponent.size() < 2) {
        exponent.insert(0, 1, '0');
    }
    return text + exponent;
}

// Digits 125 give 1.25 with exponent 0, .0125 with exponent -2 and 12500 with exponent 4. A value
// below 1 gets no zero before the point.
std::string PlainForm(const DecimalDigits& decimal) {
    const std::string& digits = decimal.Digits;
    int whole = decimal.Exponent + 1;  // digits before the point
    if (whole <= 0) {
        std::string text(1, '.');
        text.append(std::size_t(-whole), '0');
        return text.append(digits);
    }
    if (std::size_t(whole) >= digits.size()) {
        return digits + std::string(std::size_t(whole) - digits.size(), '0');
    }
    return digits.substr(0, std::size_t(whole)) + "." + digits.substr(std::size_t(whole));
}

// The magnitude rounded half up to hundredths, as the digits of a whole
// number of hundredths with at least three digits ("050" for 0.5).
std::string Hundredths(double magnitude) {
    // Leaves room for 31 digits before the point, which is enough because FieldText passes only
    // magnitudes below 100000.
    char text[ExactFixedDecimals + 32];
    auto result =
        std::to_chars(text, text + sizeof text, magnitude, std::chars_format::fixed, ExactFixedDecimals);
    std::string_view written(text, std::size_t(result.ptr - text));
    std::size_t point = written.find('.');
    std::string digits(written.substr(0, point));
    std::string_view decimals = written.substr(point + 1);
    digits.append(decimals.substr(0, 2));
    // The digits are exact, so the third decimal alone settles the rounding. 9.996 gives 999,
    // which carries to 000 and needs the 1 in front to read 1000, that is 10.00.
    if (decimals[2] >= '5' && IncrementDigits(digits)) {
        digits.insert(0, 1, '1');
    }
    while (digits.size() > 3 && digits.front() == '0') {
        digits.erase(0, 1);
    }
    return digits;
}

std::string FieldText(float single) {
    double value = FiniteOrSaturated(single);
    if (std::fabs(value) >= 100000.0) {
        std::string text(1, '%');
        // Cuts the leading blank but keeps a minus sign: 250000 gives "%250000", -250000 gives
        // "%-250000".
        return text.append(FreeFormatNumber(value, 7, 'E').substr(value < 0 ? 0 : 1));
    }
    std::string hundredths = Hundredths(std::fabs(value));
    std::string whole = hundredths.substr(0, hundredths.size() - 2);
    std::string cents = hundredths.substr(hundredths.size() - 2);
    // The width is judged after rounding, so 9.996 has the whole part 10 and prints as "%10.00".
    if (value >= 0 && whole.size() == 1) {
        return whole + "." + cents;
    }
    // A small negative value keeps its sign even when it rounds to nothing: -0.001 gives "-.00".
    if (value < 0 && whole == "0") {
        return "-." + cents;
    }
    return std::string("%") + (value < 0 ? "-" : "") + whole + "." + cents;
}

}  // namespace

std::string FreeFormatNumber(double value, int significantDigits, char exponentLetter) {
    value = FiniteOrSaturated(value);
    std::string sign = value < 0 ? "-" : " ";
    // Zero has no leading digit other than 0, so it must not reach the digit code. Negative zero
    // is not below 0 and gets the blank too.
    if (value == 0.0) {
        return sign + "0";
    }
    DecimalDigits decimal = ExactDigits(std::fabs(value));
    RoundSignificant(decimal, std::size_t(significantDigits));
    int kept = int(decimal.Digits.size());
    // The power of ten of the last digit kept, taken after trailing zeros are dropped. With 7
    // digits, 1234567 has last exponent 0 and stays plain; 12345678 rounds to 1234568 with last
    // exponent 1, and 1 + 7 exceeds 7, so it prints as 1.234568E+07.
    int lastExponent = decimal.Exponent - (kept - 1);
    bool exponentForm = lastExponent < -significantDigits || lastExponent > significantDigits ||
                        lastExponent + kept > significantDigits;
    return sign + (exponentForm ? ExponentForm(decimal, exponentLetter) : PlainForm(decimal));
}

std::string FormatField(const std::string& format, float value) {
    static constexpr std::string_view Field = "#.##";
    std::string text;
    std::size_t from = 0;
    for (std::size_t at = format.find(Field); at != std::string::npos; at = format.find(Field, from)) {
        text.append(format, from, at - from);
        text += FieldText(value);
        from = at + Field.size();
    }
    // The rest after the last field; a format without a field is copied whole here.
    text.append(format, from);
    return text;
}

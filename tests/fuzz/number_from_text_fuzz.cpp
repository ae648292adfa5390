// Any text as a component: NumberFromText must give a finite double, the
// one the C library's strtod gives for the number at the start of the text
// once the skipped characters (blank, tab, CR, LF) are taken out, saturated
// at the largest finite double; &H and &O whole numbers likewise.
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "colors/color_table.h"
#include "colors/number_from_text.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

std::string WithoutSkipped(const std::string& text) {
    std::string kept;
    for (char c : text) {
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') kept += c;
    }
    return kept;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

double Saturated(double value) {
    if (value == HUGE_VAL) return DBL_MAX;
    if (value == -HUGE_VAL) return -DBL_MAX;
    return value;
}

double LibraryValue(const std::string& text) {
    errno = 0;
    return Saturated(std::strtod(text.c_str(), nullptr));
}

// The decimal number at the start: sign, digits with one point, then an
// exponent letter E or D (either case), a sign and digits.
double DecimalByLibrary(const std::string& text) {
    std::size_t at = 0;
    std::string number;
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) number += text[at++];
    bool point = false;
    bool digit = false;
    for (; at < text.size() && (IsDigit(text[at]) || (text[at] == '.' && !point)); ++at) {
        point = point || text[at] == '.';
        digit = digit || text[at] != '.';
        number += text[at];
    }
    if (!digit) return 0.0;
    number += 'e';
    if (at < text.size() && std::string("EeDd").find(text[at]) != std::string::npos) {
        ++at;
        if (at < text.size() && (text[at] == '-' || text[at] == '+')) number += text[at++];
        for (; at < text.size() && IsDigit(text[at]); ++at) number += text[at];
    }
    if (!IsDigit(number.back())) number += '0';
    return LibraryValue(number);
}

// Whole numbers in base 16 or 8, through the library's hexadecimal reading.
double WholeByLibrary(const std::string& text, int base) {
    std::string bits;
    for (char c : text) {
        const int value = base == 16 ? (IsDigit(c)             ? c - '0'
                                        : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                        : c >= 'a' && c <= 'f' ? c - 'a' + 10
                                                               : -1)
                                     : (c >= '0' && c <= '7' ? c - '0' : -1);
        if (value < 0) break;
        for (int bit = base == 16 ? 3 : 2; bit >= 0; --bit) bits += char('0' + ((value >> bit) & 1));
    }
    bits.insert(0, (4 - bits.size() % 4) % 4, '0');
    std::string hex = "0x0";
    for (std::size_t at = 0; at < bits.size(); at += 4) {
        hex += "0123456789abcdef"[std::stoi(bits.substr(at, 4), nullptr, 2)];
    }
    return LibraryValue(hex);
}

double ByLibrary(const std::string& text) {
    const std::string kept = WithoutSkipped(text);
    if (kept.empty() || kept[0] != '&') return DecimalByLibrary(kept);
    if (kept.size() > 1 && kept[1] == 'H') return WholeByLibrary(kept.substr(2), 16);
    if (kept.size() > 1 && kept[1] == 'O') return WholeByLibrary(kept.substr(2), 8);
    return 0.0;
}

std::string Number(double value) {
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const double value = NumberFromText(text);
    CHECK_PROPERTY(std::isfinite(value), Shown(text) + " reads as a finite number");
    const double expected = ByLibrary(text);
    CHECK_PROPERTY(value == expected,
                   Shown(text) + " reads as " + Number(value) + ", the library gives " + Number(expected));
    CHECK_PROPERTY(std::isfinite(ToSingle(value)), "single of " + Number(value) + " is finite");
    return 0;
}

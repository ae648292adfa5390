// Reading the number at the start of a component text: blanks and line-end
// characters anywhere inside are skipped, E or D exponents, &H and &O
// integers. Values beyond the range of a double saturate.
#include <charconv>
#include <cstdint>
#include <limits>
#include <string_view>
#include <system_error>

#include "colors/number_from_text.h"

namespace {

// Significant digits kept for the conversion; beyond them only a sticky digit
// records that something non-zero followed, which keeps the rounding exact.
constexpr std::size_t KeptDigits = 800;
// Keeps sums of exponents, and the step exponent * 10 + digit, far inside 64 bits.
constexpr std::int64_t ExponentLimit = 100000000;
// Hexadecimal digits beyond which a whole number is past the double range.
constexpr std::size_t HexDigitLimit = 257;

struct NumberScan {
    std::string_view Text;
    std::size_t Position = 0;
};

bool IsSkipped(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The next character that counts, or -1 at the end; not taken.
int Peek(NumberScan& scan) {
    // Skipped characters are passed for good, so "1 2" reads as 12, and a caller may step Position
    // by one right after a Peek.
    while (scan.Position < scan.Text.size() && IsSkipped(scan.Text[scan.Position])) {
        ++scan.Position;
    }
    // The unsigned cast keeps bytes from 128 up apart from the -1 that marks the end.
    return scan.Position < scan.Text.size() ? static_cast<unsigned char>(scan.Text[scan.Position]) : -1;
}

// Blanks before the character are consumed even when it does not match.
bool TakeIf(NumberScan& scan, char wanted) {
    if (Peek(scan) == static_cast<unsigned char>(wanted)) {
        ++scan.Position;
        return true;
    }
    return false;
}

bool IsDigit(int c) { return c >= '0' && c <= '9'; }

int HexValue(int c) {
    if (IsDigit(c)) {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

double Saturated(bool negative) {
    double largest = std::numeric_limits<double>::max();
    return negative ? -largest : largest;
}

// Significant digits (no leading zeros) and the power of ten of the last one.
struct DecimalMantissa {
    std::string Digits;
    std::int64_t Exponent = 0;
    bool AnyDigit = false;
};

std::int64_t Clamped(std::int64_t value) {
    return value > ExponentLimit ? ExponentLimit : value < -ExponentLimit ? -ExponentLimit : value;
}

// Keeps the value read so far as Digits times ten to the Exponent. In 0.05 the zero after the
// point makes the exponent -1, and the 5 then gives "5" with -2. Leading zeros are not stored, so
// they use up none of the KeptDigits.
void AddDigit(DecimalMantissa& mantissa, char digit, bool afterPoint) {
    mantissa.AnyDigit = true;
    if (mantissa.Digits.empty() && digit == '0') {
        mantissa.Exponent = Clamped(mantissa.Exponent - (afterPoint ? 1 : 0));
        return;
    }
    if (mantissa.Digits.size() < KeptDigits) {
        mantissa.Digits.push_back(digit);
        mantissa.Exponent = Clamped(mantissa.Exponent - (afterPoint ? 1 : 0));
        return;
    }
    // The first non-zero digit past the kept ones is stored as a single 1, enough to settle a
    // rounding tie. The size is then KeptDigits + 1, so no second one follows.
    if (digit != '0' && mantissa.Digits.size() == KeptDigits) {
        mantissa.Digits.push_back('1');
        mantissa.Exponent = Clamped(mantissa.Exponent - 1);
    }
    // A digit before the point makes the number ten times larger even when it is not stored; an
    // unstored one after the point moves nothing.
    if (!afterPoint) {
        mantissa.Exponent = Clamped(mantissa.Exponent + 1);
    }
}

DecimalMantissa ReadMantissa(NumberScan& scan) {
    DecimalMantissa mantissa;
    bool afterPoint = false;
    for (int c = Peek(scan);; c = Peek(scan)) {
        if (IsDigit(c)) {
            AddDigit(mantissa, char(c), afterPoint);
        } else if (c == '.' && !afterPoint) {
            afterPoint = true;
        } else {
            return mantissa;
        }
        ++scan.Position;
    }
}

// A letter with no digits after it counts as exponent 0, so "5E" is 5.
std::int64_t ReadExponent(NumberScan& scan) {
    int letter = Peek(scan);
    if (letter != 'E' && letter != 'e' && letter != 'D' && letter != 'd') {
        return 0;
    }
    ++scan.Position;
    bool negative = TakeIf(scan, '-');
    if (!negative) {
        TakeIf(scan, '+');
    }
    std::int64_t exponent = 0;
    for (int c = Peek(scan); IsDigit(c); c = Peek(scan)) {
        exponent = Clamped(exponent * 10 + (c - '0'));
        ++scan.Position;
    }
    return negative ? -exponent : exponent;
}

double DecimalValue(NumberScan& scan) {
    bool negative = TakeIf(scan, '-');
    if (!negative) {
        TakeIf(scan, '+');
    }
    DecimalMantissa mantissa = ReadMantissa(scan);
    if (!mantissa.AnyDigit) {
        return 0.0;
    }
    std::int64_t exponent = Clamped(mantissa.Exponent + ReadExponent(scan));
    // Only zeros were read: the result is 0 whatever the exponent or sign.
    if (mantissa.Digits.empty()) {
        return 0.0;
    }
    // The point is already part of the exponent: 12.5 becomes "125e-1". The sign is put back after
    // the conversion.
    std::string text = mantissa.Digits + "e" + std::to_string(exponent);
    double value = 0.0;
    auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        // from_chars reports too large and too small alike, so the place of the first digit
        // decides: 1e400 gives 1 + 400 and saturates, 1e-400 gives 1 - 400 and becomes 0.
        bool overflow = std::int64_t(mantissa.Digits.size()) + exponent > 0;
        return overflow ? Saturated(negative) : 0.0;
    }
    return negative ? -value : value;
}

// A whole number from hexadecimal digits, leading zeros removed.
double HexDigitsValue(const std::string& digits) {
    if (digits.empty()) {
        return 0.0;
    }
    if (digits.size() > HexDigitLimit) {
        return Saturated(false);
    }
    double value = 0.0;
    auto result =
        std::from_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::hex);
    return result.ec == std::errc::result_out_of_range ? Saturated(false) : value;
}

void AppendHexDigit(std::string& digits, int value) {
    // Leading zeros must not count, since HexDigitsValue judges the size by the number of digits.
    if (digits.empty() && value == 0) {
        return;
    }
    // Lets in one digit more than the limit, so that HexDigitsValue sees the number is too long
    // while the string stays bounded.
    if (digits.size() <= HexDigitLimit) {
        digits.push_back("0123456789abcdef"[value]);
    }
}

double HexValueOf(NumberScan& scan) {
    std::string digits;
    for (int value = HexValue(Peek(scan)); value >= 0; value = HexValue(Peek(scan))) {
        AppendHexDigit(digits, value);
        ++scan.Position;
    }
    return HexDigitsValue(digits);
}

// Octal digits become bits, and the bits hexadecimal digits from the top.
double OctalValueOf(NumberScan& scan) {
    std::string bits;
    for (int c = Peek(scan); c >= '0' && c <= '7'; c = Peek(scan)) {
        for (int bit = 2; bit >= 0; --bit) {
            char value = char('0' + (((c - '0') >> bit) & 1));
            // Leading zero bits are dropped. The bound still leaves enough bits for more than
            // HexDigitLimit hexadecimal digits, so a longer octal number saturates too.
            if ((!bits.empty() || value == '1') && bits.size() <= 4 * HexDigitLimit + 4) {
                bits.push_back(value);
            }
        }
        ++scan.Position;
    }
    // Fills the top group to four bits: &O177 gives 1111111, padded to 01111111, which is
    // hexadecimal 7f, or 127.
    bits.insert(0, (4 - bits.size() % 4) % 4, '0');
    std::string digits;
    for (std::size_t at = 0; at < bits.size(); at += 4) {
        int value =
            (bits[at] - '0') * 8 + (bits[at + 1] - '0') * 4 + (bits[at + 2] - '0') * 2 + (bits[at + 3] - '0');
        AppendHexDigit(digits, value);
    }
    return HexDigitsValue(digits);
}

}  // namespace

// Only a capital H or O after the & selects a base, so &HFF is 255; an & followed by anything else
// gives 0. No sign is taken before the &: "-&H1" goes to DecimalValue, which finds no digit and
// returns 0.
double NumberFromText(const std::string& text) {
    NumberScan scan{text};
    if (TakeIf(scan, '&')) {
        if (TakeIf(scan, 'H')) {
            return HexValueOf(scan);
        }
        if (TakeIf(scan, 'O')) {
            return OctalValueOf(scan);
        }
        return 0.0;
    }
    return DecimalValue(scan);
}

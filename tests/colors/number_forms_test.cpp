// The number forms: component text to number, number to free-format text,
// and the "#.##" field.
#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "colors/color_table.h"
#include "colors/number_from_text.h"
#include "colors/scene_scanner.h"
#include "platform/number_field.h"

namespace {

// Checks the conversions between numbers and text in both directions against tables of exact
// expected results. Text becomes a double in NumberFromText and in the scanner's plain-number
// tokens, and ToSingle narrows a double to a float. NumberText, NumberTextDouble and FormatField
// turn numbers back into text. Input out of range is held at the largest finite value, so no
// infinity or NaN comes out at either end.
struct TextToNumber {
    std::string Text;
    double Value;
};

TEST(NumberFromText, ReadsTheNumberAtTheStart) {
    // Reading stops at the first character that cannot continue the number, and with no digits the
    // value is 0. Blanks, tabs and line ends are skipped even inside it, so "1 2" is 12. An
    // exponent letter without digits is ignored ("1E" is 1), and "&O18" stops before the 8 and
    // gives 1. Thousands of leading zeros must not count as magnitude.
    const TextToNumber cases[] = {
        {"0.50", 0.5},
        {".5", 0.5},
        {"1", 1.0},
        {"0.0", 0.0},
        {"", 0.0},
        {"=", 0.0},
        {"red", 0.0},
        {".", 0.0},
        {"-", 0.0},
        {"E5", 0.0},
        {"0.5green", 0.5},
        {"1e-1", 0.1},
        {"0.1", 0.1},
        {"0.30000000000000004", 0.30000000000000004},
        {"+.5", 0.5},
        {"-0.25", -0.25},
        {"1.2.3", 1.2},
        {"2.5E+2", 250.0},
        {"2.5d-1", 0.25},
        {"25D1", 250.0},
        {"1E", 1.0},
        {"1E+", 1.0},
        {" 5.019607843137255D-01", 0.5019607843137255},
        {"1 2", 12.0},
        {"- 1\t.\r\n5", -1.5},
        {"1 e 2", 100.0},
        {"&HFF", 255.0},
        {"&H1f", 31.0},
        {" & H 10", 16.0},
        {"&O17", 15.0},
        {"&O18", 1.0},
        {"&Hxyz", 0.0},
        {"&hFF", 0.0},
        {"&X1", 0.0},
        {"-&H1", 0.0},
        {"&O" + std::string(3000, '0') + "7", 7.0},
        {"&H" + std::string(3000, '0') + "1", 1.0},
        {"0." + std::string(1000, '0') + "5", 0.0},
        {std::string(1000, '0') + "3", 3.0},
    };
    for (const TextToNumber& c : cases) {
        // Some texts are thousands of characters long; forty are enough to tell which case failed.
        EXPECT_EQ(NumberFromText(c.Text), c.Value) << "text: " << c.Text.substr(0, 40);
    }
}

TEST(NumberFromText, SaturatesBeyondTheRangeOfADouble) {
    // Three hundred F digits and four hundred 7 digits both come to about 2^1200, beyond the
    // 2^1024 where doubles end. The longest exponents do not fit a 64-bit integer, so they must
    // saturate too and not wrap round.
    const TextToNumber cases[] = {
        {"1E999", DBL_MAX},
        {"-1E999", -DBL_MAX},
        {"1E99999999999999999999999", DBL_MAX},
        {"1" + std::string(400, '0'), DBL_MAX},
        {"&H" + std::string(300, 'F'), DBL_MAX},
        {"&O" + std::string(400, '7'), DBL_MAX},
        {"1E-999", 0.0},
        {"1E-99999999999999999999999", 0.0},
    };
    for (const TextToNumber& c : cases) {
        EXPECT_EQ(NumberFromText(c.Text), c.Value) << "text: " << c.Text.substr(0, 40);
    }
}

TEST(NumberFromText, RoundsLongDigitStringsCorrectly) {
    // 2^53 + 1 lies halfway between two doubles: even wins, but any digit
    // beyond it, however far out, tips the value up.
    const double twoTo53 = 9007199254740992.0;
    // Doubles lie 2 apart here, so the tie falls to 2^53 and the value above it is 2^53 + 2.
    EXPECT_EQ(NumberFromText("9007199254740993"), twoTo53);
    EXPECT_EQ(NumberFromText("9007199254740993." + std::string(900, '0') + "1"), twoTo53 + 2);
    // The same value as the line before without its point: 901 digits follow the first sixteen,
    // and E-901 moves the point back in front of them.
    EXPECT_EQ(NumberFromText("9007199254740993" + std::string(900, '0') + "1E-901"), twoTo53 + 2);
}

struct SingleToText {
    float Value;
    std::string Text;
};

// A plain number's value as the scanner gives it with its token is the one
// from_chars reads, to the last bit: every number of up to four digits with
// none to four after the point, and longer ones up to 15 digits.
TEST(PlainNumbers, TheScannerGivesWhatFromCharsReads) {
    std::vector<std::string> numbers;
    for (int digits = 0; digits < 10000; ++digits) {
        const std::string whole = std::to_string(digits);
        // Sets the point after the last digit and then up to four places further left: 1234 gives
        // 1234, 123.4, 12.34, 1.234 and .1234, while 5 gives only 5 and .5.
        for (std::size_t after = 0; after <= 4 && after <= whole.size(); ++after) {
            const std::string point = "." + whole.substr(whole.size() - after);
            numbers.push_back(after == 0 ? whole : whole.substr(0, whole.size() - after) + point);
        }
    }
    // Fifteen digits taken as a whole number stay below 2^53, so a double holds them exactly.
    for (const char* longer : {".123456789012345", "12345678901234.5", "999999999999999", ".000000000000001"}) {
        numbers.push_back(longer);
    }
    std::string text;
    // A separator has to follow each number, or 12 and .34 would run together as 12.34. The
    // changing length puts a comma after some and only a blank after others.
    for (const std::string& number : numbers) text += number + (text.size() % 3 == 0 ? ", " : " ");
    SceneScanner scanner;
    StartScanner(scanner, text);
    for (const std::string& number : numbers) {
        while (scanner.Current->Kind == TokenKind::Symbol) Advance(scanner);
        ASSERT_EQ(scanner.Current->Text, number);
        double expected = 0.0;
        const auto read = std::from_chars(number.data(), number.data() + number.size(), expected);
        // The expected value counts only if from_chars took the whole text.
        ASSERT_EQ(read.ptr, number.data() + number.size());
        ASSERT_TRUE(scanner.Current->HasValue) << number;
        // The bits are compared because == would let 0 and -0 pass as equal.
        ASSERT_EQ(std::bit_cast<std::uint64_t>(scanner.Current->Value), std::bit_cast<std::uint64_t>(expected)) << number;
        Advance(scanner);
    }
}

TEST(NumberText, SevenSignificantDigitsInFreeFormat) {
    // A blank stands in the sign's place, and the zero before the point is dropped. 1E-7 needs
    // seven places and stays plain; 1E-8 would need eight and takes an exponent, as does 1E7 with
    // its eight digits.
    const SingleToText cases[] = {
        {0.5f, " .5"},
        {1.0f, " 1"},
        {-0.25f, "-.25"},
        {0.8f, " .8"},
        {0.8333333f, " .8333333"},
        {1e-8f, " 1E-08"},
        {0.0f, " 0"},
        {-0.0f, " 0"},
        {0.01f, " .01"},  // 0.00999999977...: the rounding carries
        {100.0f, " 100"},
        {1.25f, " 1.25"},
        {1234567.0f, " 1234567"},
        {1e7f, " 1E+07"},
        {16777216.0f, " 1.677722E+07"},
        {1e-7f, " .0000001"},
        {-1.5e-10f, "-1.5E-10"},
        {0.00048828125f, " 4.882813E-04"},  // exactly halfway: rounds up
        {FLT_MAX, " 3.402823E+38"},
        {1e-45f, " 1.401298E-45"},
    };
    for (const SingleToText& c : cases) {
        EXPECT_EQ(NumberText(c.Value), c.Text) << "value: " << c.Value;
    }
}

TEST(NumberTextDouble, SixteenDigitsWithTheLetterD) {
    // A struct of its own, since SingleToText would round the values to float. 2/3 ends in 6, not
    // 7, because the digits are those of the stored double, 0.66666666666666663 or so.
    const struct {
        double Value;
        std::string Text;
    } cases[] = {
        {128.0 / 255.0, " .5019607843137255"},
        {255.0 / 255.0, " 1"},
        {0.0, " 0"},
        {2.0 / 3.0, " .6666666666666666"},
        {1e-20, " 9.999999999999999D-21"},  // the double lies just below 1E-20
        {1.5e-20, " 1.5D-20"},
        {1e17, " 1D+17"},
        {-1e300, "-1D+300"},
        {0.1, " .1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NumberTextDouble(c.Value), c.Text) << "value: " << c.Value;
    }
}

TEST(NumberText, NonFiniteValuesStayPrintable) {
    EXPECT_EQ(NumberText(std::numeric_limits<float>::quiet_NaN()), " 0");
    EXPECT_EQ(NumberTextDouble(-std::numeric_limits<double>::infinity()), "-1.797693134862316D+308");
}

TEST(FormatField, HundredthsRoundedHalfUpFromTheExactValue) {
    // The field is four characters wide, and a result that does not fit gets a % in front: 9.996
    // rounds to 10.00, which is five. A negative number gives up its leading zero to fit, as in
    // -.25. Beyond seven significant digits the free format takes over, so 100000 loses its
    // decimals.
    const SingleToText cases[] = {
        {0.0f, "0.00"},           {0.5f, "0.50"},
        {1.0f, "1.00"},           {0.333f, "0.33"},
        {0.125f, "0.13"},         {0.375f, "0.38"},
        {0.005f, "0.00"},  // just below 0.005
        {0.995f, "1.00"},  // just above 0.995
        {2.675f, "2.67"},  // just below 2.675
        {9.99f, "9.99"},          {9.996f, "%10.00"},
        {10.0f, "%10.00"},        {123.456f, "%123.46"},
        {-0.001f, "-.00"},        {-0.25f, "-.25"},
        {-0.125f, "-.13"},        {-0.995f, "%-1.00"},
        {-1.0f, "%-1.00"},        {-0.0f, "0.00"},
        {99999.99f, "%99999.99"}, {100000.0f, "%100000"},
        {-123456.0f, "%-123456"}, {12345678.0f, "%1.234568E+07"},
        {1e30f, "%1E+30"},
    };
    for (const SingleToText& c : cases) {
        EXPECT_EQ(FormatField("#.##", c.Value), c.Text) << "value: " << c.Value;
    }
}

TEST(FormatField, ReplacesEachFieldAndKeepsTheRest) {
    EXPECT_EQ(FormatField("Red: #.##", 0.5f), "Red: 0.50");
    EXPECT_EQ(FormatField(" RED #.##", 0.8f), " RED 0.80");
    EXPECT_EQ(FormatField("#.##/#.##", 0.25f), "0.25/0.25");
    // The field starts at the second #, so the first one stays as text, and "#.#" is too short to
    // be a field.
    EXPECT_EQ(FormatField("##.## #.#", 1.0f), "#1.00 #.#");
    EXPECT_EQ(FormatField("no field", 1.0f), "no field");
    EXPECT_EQ(FormatField("", 1.0f), "");
}

TEST(ToSingle, SaturatesAtTheLargestFiniteSingle) {
    EXPECT_EQ(ToSingle(0.5), 0.5f);
    EXPECT_EQ(ToSingle(0.1), 0.1f);
    // The language does not define a plain cast of a value beyond float's range, so the limit has
    // to be applied before narrowing.
    EXPECT_EQ(ToSingle(1e300), FLT_MAX);
    EXPECT_EQ(ToSingle(-DBL_MAX), -FLT_MAX);
    EXPECT_EQ(ToSingle(double(FLT_MAX)), FLT_MAX);
    EXPECT_EQ(ToSingle(std::numeric_limits<double>::quiet_NaN()), 0.0f);
    EXPECT_EQ(ToSingle(NumberFromText("1E999")), FLT_MAX);
}

}  // namespace

// The numeric field "#.##" of the read-out and the colour file writer, and
// the free-format number text it falls back on for very large values.
#pragma once

#include <string>

// Replaces each "#.##" of the format by the value: rounded half up at the
// second decimal from its exact value; one digit before the point for 0 up to
// below 10 ("0.50"), "-.25" for negatives above -1, otherwise "%" and all the
// digits ("%10.00"). A magnitude of 100000 or more prints "%" and the
// free-format text without its leading blank ("%1E+30"). Every other
// character stands unchanged.
std::string FormatField(const std::string& format, float value);

// Free-format text of a value: first character a blank (0 or more) or "-";
// the exact value rounded half up to the given significant digits, trailing
// zeros dropped; the plain form (1, .5, 1.25) or, when that would need more
// than the given digits, the exponent form with the letter ("1E-08").
// Infinities print as the largest finite double, NaN as 0.
std::string FreeFormatNumber(double value, int significantDigits, char exponentLetter);

// The numeric field "#.##" of the read-out and the colour file writer.
#pragma once

#include <string>

// Replaces each "#.##" of the format by the value: rounded half up at the
// second decimal from its exact value; one digit before the point for 0 up to
// below 10 ("0.50"), "-.25" for negatives above -1, otherwise "%" and all the
// digits ("%10.00"). Every other character stands unchanged.
std::string FormatField(const std::string& format, float value);

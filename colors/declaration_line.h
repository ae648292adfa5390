// The declaration line a save appends.
#pragma once

#include <string>

#include "colors/edit_color.h"

// A component as a saved line writes it: "#.##", or, for a value that field
// can only show with "%" (10 or more, -1 or less), a plain number the ray
// tracer reads.
std::string WrittenComponent(float value);
// Filter and transmit are written only when they are not 0 at two decimals.
bool WritesPart(float value);

// The line: "#declare " name " = color red #.## green #.## blue #.##", then
// " filter #.##" and " transmit #.##" where they are written, ";" when
// asked, the comment, " QEN designed color" and the line end.
std::string DeclarationLine(const std::string& name, const EditColor& color, const std::string& comment,
                            bool semicolon = true, const std::string& lineEnd = "\r\n");

// Values of the scene language as the colour reader evaluates them: floats,
// vectors and colours of five parts (red, green, blue, filter, transmit).
#pragma once

#include <array>
#include <string_view>
#include <unordered_map>

#include "colors/scene_scanner.h"

enum class ValueKind { Float, Vector, Color };

constexpr int ValueParts = 5;

struct SceneValue {
    ValueKind Kind = ValueKind::Float;
    std::array<double, ValueParts> Parts{};
    // The file's own text of a part given as a plain number; empty when the
    // part was computed.
    std::array<std::string_view, ValueParts> Texts{};
};

// Floats, vectors and colours declared so far, by name.
using KnownValues = std::unordered_map<std::string_view, SceneValue>;

// Reads one expression from the scanner's current token on, and leaves the
// scanner on the first token that cannot continue it. False when the
// expression is none the reader can evaluate (an unknown name, a function
// call, a string, a division by zero...); the scanner then stands on or
// after the token that stopped it, never past a directive.
bool ReadExpression(SceneScanner& scanner, const KnownValues& known, SceneValue& value);

// The token can start a colour: a colour word, an rgb form, or the name of
// a colour declared earlier.
bool BeginsLikeColor(const Token& token, const KnownValues& known);

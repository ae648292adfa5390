// Values of the scene language as the colour reader evaluates them: floats,
// vectors and colours of five parts (red, green, blue, filter, transmit).
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string_view>
#include <vector>

#include "colors/known_names.h"
#include "colors/scene_scanner.h"
#include "colors/text_store.h"

enum class ValueKind { Float, Vector, Color };

constexpr int ValueParts = 5;

struct SceneValue {
    ValueKind Kind = ValueKind::Float;
    std::array<double, ValueParts> Parts{};
    // The file's own text of red, green or blue given as a plain number;
    // empty when the part was computed. Filter and transmit are not shown.
    std::array<std::string_view, 3> Texts{};
};

// Floats, vectors and colours declared so far, by name. The names and the
// texts of the values are kept here, so they outlive the bytes they came
// from.
struct KnownValues {
    KnownNames Names;
    // By the name's entry: into Values, or Forgotten when the name's last
    // declaration gave no value.
    std::vector<std::uint32_t> ValueOf;
    std::deque<SceneValue> Values;
    TextStore Texts;
};

constexpr std::uint32_t Forgotten = 0xffffffffu;

const SceneValue* FindKnown(const KnownValues& known, std::string_view name);
void SetKnown(KnownValues& known, std::string_view name, const SceneValue& value);
void ForgetKnown(KnownValues& known, std::string_view name);

// Reads one expression from the scanner's current token on, and leaves the
// scanner on the first token that cannot continue it. False when the
// expression is none the reader can evaluate (an unknown name, a function
// call, a string, a division by zero...); the scanner then stands on or
// after the token that stopped it, never past a directive.
bool ReadExpression(SceneScanner& scanner, const KnownValues& known, SceneValue& value);

// The token can start a colour: a colour word, an rgb form, or the name of
// a colour declared earlier.
bool BeginsLikeColor(const Token& token, const KnownValues& known);

// Values of the scene language as the colour reader evaluates them: floats,
// vectors and colours of five parts (red, green, blue, filter, transmit).
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "colors/color_table.h"
#include "colors/scene_scanner.h"

enum class ValueKind : std::uint8_t { Float, Vector, Color };

constexpr int ValueParts = 5;

// A part's text, as a string_view holds it; a plain pair, so a value can be
// made without first filling it.
struct PartText {
    const char* Data;
    std::size_t Size;
    std::string_view View() const { return {Data, Size}; }
};
constexpr PartText NoText{nullptr, 0};
inline PartText TextOf(std::string_view text) { return {text.data(), text.size()}; }

// Every part is set where a value is made (ClearValue, SetFloat, ...): the
// reader makes many and most are overwritten at once.
struct SceneValue {
    ValueKind Kind;
    std::array<double, ValueParts> Parts;
    // The file's own text of a part given as a plain number; empty when the
    // part was computed or not given.
    std::array<PartText, ValueParts> Texts;
};

// A value of the kind with every part 0 and no texts.
inline void ClearValue(SceneValue& value, ValueKind kind) {
    value.Kind = kind;
#pragma GCC unroll 5
    for (std::size_t n = 0; n < ValueParts; ++n) {
        value.Parts[n] = 0.0;
        value.Texts[n] = NoText;
    }
}

struct KnownValues;

enum class Evaluation : std::uint8_t {
    Value,
    Unreadable,    // an expression the reader cannot evaluate
    Undeclared,    // it names something never declared
    NeedsInclude,  // it names something declared by what needed a missing file
};

// Reads one expression from the scanner's current token on, and leaves the
// scanner on the first token that cannot continue it. Anything but Value
// when the expression is none the reader can evaluate (an unknown name, a
// call of a macro, a string, a division by zero...); the scanner then
// stands on or after the token that stopped it, never past a directive.
Evaluation ReadExpression(SceneScanner& scanner, KnownValues& known, SceneValue& value);

// The token can start a colour: a colour word, an rgb form, or the name of
// a colour declared earlier.
bool BeginsLikeColor(const Token& token, KnownValues& known);

// A number as the file writes it; false for none a colour can take (too
// large). One too small to hold is 0.
bool NumberOfText(std::string_view text, double& number);

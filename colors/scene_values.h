// Values of the scene language as the colour reader evaluates them: floats,
// vectors and colours of five parts (red, green, blue, filter, transmit).
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string_view>
#include <vector>

#include "colors/color_table.h"
#include "colors/known_names.h"
#include "colors/scene_scanner.h"
#include "colors/text_store.h"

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
    for (std::size_t n = 0; n < ValueParts; ++n) {
        value.Parts[n] = 0.0;
        value.Texts[n] = NoText;
    }
}

// Floats, vectors and colours declared so far, by name. A colour is a row
// of a table: of the table being filled when it is one of the file's
// colours, else of Unlisted (the colours of an included file). The names
// and the texts are kept here or in those tables, so they outlive the bytes
// they came from.
struct KnownValues {
    KnownNames Names;
    // By the name's entry: what it stands for (a NameValue).
    std::vector<std::uint32_t> ValueOf;
    // Floats and vectors.
    std::deque<SceneValue> Others;
    TextStore Texts;
    const ColorTable* Listed = nullptr;
    ColorTable Unlisted;
    // Rows RowsFrom to RowsTo of Listed, colours of the file under plain
    // names, have no entries yet: most files never look a name up. They get
    // theirs, in order, before a name is looked up or given an entry.
    int RowsFrom = 0;
    int RowsTo = 0;
};

// What a name stands for: its kind in the top three bits, a row or an index
// of Others below.
using NameValue = std::uint32_t;
// Declared, but to nothing the reader can evaluate.
constexpr NameValue UnreadableValue = 0;
// Declared by what needed a file that could not be included.
constexpr NameValue NeedsIncludeValue = 1u << 29;

// The name's entry, made when it is new.
std::uint32_t KnownEntry(KnownValues& known, std::string_view name);
// A colour of the file in that row of Listed, under a plain name: later
// look-ups of the name find it in place of anything the name had.
void KnowRow(KnownValues& known, int row);
NameValue ValueOfEntry(const KnownValues& known, std::uint32_t entry);
void SetEntry(KnownValues& known, std::uint32_t entry, NameValue value);
// The entry stands for a row of the table being filled, or of Unlisted.
void SetListedRow(KnownValues& known, std::uint32_t entry, int row);
void SetUnlistedRow(KnownValues& known, std::uint32_t entry, int row);
// The entry stands for a float or a vector.
void SetOther(KnownValues& known, std::uint32_t entry, const SceneValue& value);

enum class NameLookup : std::uint8_t { Found, Undeclared, Unreadable, NeedsInclude };
NameLookup FindKnown(KnownValues& known, std::string_view name, SceneValue& value);
bool KnownIsColor(KnownValues& known, std::string_view name);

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

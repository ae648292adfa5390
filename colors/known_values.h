// The floats, vectors and colours a file has declared so far, by name, as
// the reader's later declarations look them up.
#pragma once

#include <cstdint>
#include <deque>
#include <string_view>
#include <vector>

#include "colors/color_table.h"
#include "colors/known_names.h"
#include "colors/scene_values.h"
#include "colors/text_store.h"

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

/*
 * Maps declared names to packed values that point at a table row or at an entry of Others. ValueOf
 * runs parallel to the entries of Names, so whatever adds an entry must add a value too. Rows
 * noted by KnowRow wait as a range until PlaceRows gives them entries, which has to happen before
 * any look-up or new entry, or the order of declarations would be lost.
 */
#include "colors/known_values.h"

namespace {

// Row 5 of Listed packs to 0x40000005: kind 2 above bit 29, index 5 below. Kinds 0 and 1 are left
// to the two constants in the header.
constexpr int KindShift = 29;
constexpr std::uint32_t IndexMask = (1u << KindShift) - 1;
enum : std::uint32_t { ListedKind = 2, UnlistedKind = 3, OtherKind = 4 };

NameValue Made(std::uint32_t kind, std::uint32_t index) { return (kind << KindShift) | index; }

std::uint32_t KindOf(NameValue value) { return value >> KindShift; }

// The value with its texts kept in the table's own store.
SceneValue Kept(KnownValues& known, const SceneValue& value) {
    // The copied texts still refer to the caller's bytes until each is stored here.
    SceneValue kept = value;
    for (PartText& text : kept.Texts) text = TextOf(KeepText(known.Texts, text.View()));
    return kept;
}

// A row's colour: its texts read back to the numbers they were made from.
SceneValue RowValue(const ColorTable& table, int row) {
    const RowTexts texts = TableRowTexts(table, row);
    SceneValue value;
    value.Kind = ValueKind::Color;
    for (std::size_t n = 0; n < ColorParts; ++n) {
        const RowPart& part = texts.Parts[n];
        value.Texts[n] = TextOf(part.Text);
        value.Parts[n] = part.Value;
        // A computed part, or one without text, keeps the number stored in the row.
        if (!part.Computed && !part.Text.empty()) NumberOfText(part.Text, value.Parts[n]);
    }
    return value;
}

}  // namespace

// The rows known without entries get theirs, each under the row's own name.
void PlaceRows(KnownValues& known) {
    // Row 0 means that nothing is waiting. A repeated name still gets a fresh entry, so its latest
    // row wins the look-up.
    for (int row = known.RowsFrom; row != 0 && row <= known.RowsTo; ++row) {
        known.ValueOf.push_back(UnreadableValue);
        SetListedRow(known, AddKeptEntry(known.Names, RowCountedName(*known.Listed, row)), row);
    }
    known.RowsFrom = known.RowsTo = 0;
}

std::uint32_t KnownEntry(KnownValues& known, std::string_view name) {
    PlaceRows(known);
    const std::uint32_t entry = AddName(known.Names, name);
    // An entry equal to the size of ValueOf has just been made; an older one keeps its value.
    if (entry == known.ValueOf.size()) known.ValueOf.push_back(UnreadableValue);
    return entry;
}

void KnowRow(KnownValues& known, int row) {
    // Only a run of consecutive rows can wait. After rows 1 to 3, row 5 first places those three
    // and then starts a new range.
    if (known.RowsTo != 0 && row != known.RowsTo + 1) PlaceRows(known);
    if (known.RowsFrom == 0) known.RowsFrom = row;
    known.RowsTo = row;
}

NameValue ValueOfEntry(const KnownValues& known, std::uint32_t entry) { return known.ValueOf[entry]; }

void SetEntry(KnownValues& known, std::uint32_t entry, NameValue value) { known.ValueOf[entry] = value; }

// Rows past what a value can name (half a billion) are known to be colours
// no later declaration can use.
void SetListedRow(KnownValues& known, std::uint32_t entry, int row) {
    known.ValueOf[entry] = std::uint32_t(row) <= IndexMask ? Made(ListedKind, std::uint32_t(row)) : UnreadableValue;
}

void SetUnlistedRow(KnownValues& known, std::uint32_t entry, int row) {
    known.ValueOf[entry] = std::uint32_t(row) <= IndexMask ? Made(UnlistedKind, std::uint32_t(row)) : UnreadableValue;
}

void SetOther(KnownValues& known, std::uint32_t entry, const SceneValue& value) {
    NameValue& at = known.ValueOf[entry];
    // A name that already has a place in Others is overwritten there, so redeclaring it does not
    // lengthen the list.
    if (KindOf(at) == OtherKind) {
        known.Others[at & IndexMask] = Kept(known, value);
        return;
    }
    at = Made(OtherKind, std::uint32_t(known.Others.size()));
    known.Others.push_back(Kept(known, value));
}

// The value is written only when the result is Found.
NameLookup FindKnown(KnownValues& known, std::string_view name, SceneValue& value) {
    PlaceRows(known);
    const std::uint32_t entry = FindName(known.Names, name);
    if (entry == NoEntry) return NameLookup::Undeclared;
    const NameValue found = known.ValueOf[entry];
    switch (KindOf(found)) {
        case ListedKind: value = RowValue(*known.Listed, int(found & IndexMask)); return NameLookup::Found;
        case UnlistedKind: value = RowValue(known.Unlisted, int(found & IndexMask)); return NameLookup::Found;
        case OtherKind: value = known.Others[found & IndexMask]; return NameLookup::Found;
        default: return found == NeedsIncludeValue ? NameLookup::NeedsInclude : NameLookup::Unreadable;
    }
}

bool KnownIsColor(KnownValues& known, std::string_view name) {
    PlaceRows(known);
    const std::uint32_t entry = FindName(known.Names, name);
    if (entry == NoEntry) return false;
    const NameValue found = known.ValueOf[entry];
    const std::uint32_t kind = KindOf(found);
    // Rows are colours by definition; an entry of Others has to be asked for its kind.
    return kind == ListedKind || kind == UnlistedKind ||
           (kind == OtherKind && known.Others[found & IndexMask].Kind == ValueKind::Color);
}

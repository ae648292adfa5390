/*
 * Keeps the latest value set for each name. The name table turns a name into an entry, and ValueOf
 * turns the entry into a place in Values or Forgotten. Forgetting only marks the entry, so the
 * name keeps its number.
 */
#include "colors/scene_values.h"

namespace {

// The value with its texts kept in the table's own store.
SceneValue Kept(KnownValues& known, const SceneValue& value) {
    SceneValue kept = value;
    for (std::string_view& text : kept.Texts) text = KeepText(known.Texts, text);
    return kept;
}

}  // namespace

const SceneValue* FindKnown(const KnownValues& known, std::string_view name) {
    const std::uint32_t entry = FindName(known.Names, name);
    if (entry == NoEntry || known.ValueOf[entry] == Forgotten) {
        return nullptr;
    }
    return &known.Values[known.ValueOf[entry]];
}

void SetKnown(KnownValues& known, std::string_view name, const SceneValue& value) {
    const std::uint32_t entry = AddName(known.Names, name);
    // Entries count up from 0, so a new name's entry is exactly the next place in ValueOf.
    if (entry == known.ValueOf.size()) {
        known.ValueOf.push_back(Forgotten);
    }
    std::uint32_t& at = known.ValueOf[entry];
    // A forgotten name gets a new place at the end of Values; its earlier value stays behind,
    // unreached.
    if (at == Forgotten) {
        at = std::uint32_t(known.Values.size());
        known.Values.push_back(Kept(known, value));
    } else {
        known.Values[at] = Kept(known, value);
    }
}

void ForgetKnown(KnownValues& known, std::string_view name) {
    const std::uint32_t entry = FindName(known.Names, name);
    if (entry != NoEntry) {
        known.ValueOf[entry] = Forgotten;
    }
}

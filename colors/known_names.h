// A table of names, as the reader meets them in a file: each name is kept in
// the table's own store and numbered in the order it came. The slots are
// found by a hash with a secret key drawn for each run, so names made to
// collide in some known hash cost no more than any others.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "colors/text_store.h"

// A slot: the name's entry and a part of its hash that tells most other
// names apart without a look at their texts.
struct NameSlot {
    std::uint32_t Tag = 0;
    std::uint32_t Entry = 0xffffffffu;  // a free slot
};

struct KnownNames {
    // The slots of entries below Placed. Most files never look a name up:
    // the entries after it get their slots only at the next look-up.
    mutable std::vector<NameSlot> Slots;
    mutable std::uint32_t Placed = 0;
    // By entry: the name, counted, in Store.
    std::vector<const char*> Names;
    TextStore Store;
};

constexpr std::uint32_t NoEntry = 0xffffffffu;

// The name's hash under this run's key.
std::uint64_t NameHash(std::string_view name);

// The name's entry, or NoEntry: the last entry made for it.
std::uint32_t FindName(const KnownNames& names, std::string_view name);
// The name's entry; a new name gets the next one.
std::uint32_t AddName(KnownNames& names, std::string_view name);
// The next entry, for the name whether it has one or not: from now on the
// look-ups of the name find this one.
std::uint32_t AddNewEntry(KnownNames& names, std::string_view name);
// The same for a name kept elsewhere, counted, for as long as the names.
std::uint32_t AddKeptEntry(KnownNames& names, const char* counted);
std::string_view NameOf(const KnownNames& names, std::uint32_t entry);

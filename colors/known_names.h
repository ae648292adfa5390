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
    std::vector<NameSlot> Slots;
    // By entry: the name, counted, in Store.
    std::vector<const char*> Names;
    TextStore Store;
};

constexpr std::uint32_t NoEntry = 0xffffffffu;

// The name's hash under this run's key.
std::uint64_t NameHash(std::string_view name);
// The memory of the name's slot is fetched while the caller does other work.
void FetchSlot(const KnownNames& names, std::uint64_t hash);
// The name's entry, or NoEntry.
std::uint32_t FindName(const KnownNames& names, std::string_view name);
std::uint32_t FindName(const KnownNames& names, std::string_view name, std::uint64_t hash);
// The name's entry; a new name gets the next one.
std::uint32_t AddName(KnownNames& names, std::string_view name);
std::uint32_t AddName(KnownNames& names, std::string_view name, std::uint64_t hash);
std::string_view NameOf(const KnownNames& names, std::uint32_t entry);

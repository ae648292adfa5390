// A table of names, as the reader meets them in a file: each name is kept in
// the table's own store and numbered in the order it came. The slots are
// found by a hash with a secret key drawn for each run, so names made to
// collide in some known hash cost no more than any others.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "colors/text_store.h"

struct NameSlot {
    std::string_view Name;  // in the store; no data: the slot is free
    std::uint64_t Hash = 0;
    std::uint32_t Entry = 0;
};

struct KnownNames {
    std::vector<NameSlot> Slots;
    std::uint32_t Count = 0;
    TextStore Store;
};

constexpr std::uint32_t NoEntry = 0xffffffffu;

// The name's entry, or NoEntry.
std::uint32_t FindName(const KnownNames& names, std::string_view name);
// The name's entry; a new name gets the next one.
std::uint32_t AddName(KnownNames& names, std::string_view name);

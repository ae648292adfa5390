#include "colors/known_names.h"

#include <array>
#include <bit>
#include <cstring>
#include <random>

namespace {

// A power of two, and doubling keeps it one: SlotOf masks the hash with the slot count minus one.
constexpr std::size_t FirstSlots = 1024;

std::uint64_t RotateLeft(std::uint64_t value, int bits) { return (value << bits) | (value >> (64 - bits)); }

struct SipState {
    std::uint64_t V0, V1, V2, V3;
};

inline void SipRound(SipState& s) {
    s.V0 += s.V1;
    s.V1 = RotateLeft(s.V1, 13) ^ s.V0;
    s.V0 = RotateLeft(s.V0, 32);
    s.V2 += s.V3;
    s.V3 = RotateLeft(s.V3, 16) ^ s.V2;
    s.V0 += s.V3;
    s.V3 = RotateLeft(s.V3, 21) ^ s.V0;
    s.V2 += s.V1;
    s.V1 = RotateLeft(s.V1, 17) ^ s.V2;
    s.V2 = RotateLeft(s.V2, 32);
}

// Takes at most 8 bytes; a count of 0 gives 0. Shifting byte by byte gives the same word whatever
// the machine's byte order or the name's alignment.
std::uint64_t LittleEndianWord(const unsigned char* bytes, std::size_t count) {
    std::uint64_t word = 0;
    for (std::size_t n = 0; n < count; ++n) word |= std::uint64_t(bytes[n]) << (8 * n);
    return word;
}

// Eight bytes at once, as the hash reads them whatever the machine.
std::uint64_t WholeWord(const unsigned char* bytes) {
    std::uint64_t word = 0;
    std::memcpy(&word, bytes, sizeof word);
    if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
    return word;
}

// The key of this run, drawn once from the system's random source.
const std::array<std::uint64_t, 2>& Key() {
    // Drawn at the first call and then fixed: the hashes stored in the slots are compared with
    // later ones, so the key must not change during a run.
    static const std::array<std::uint64_t, 2> key = [] {
        std::random_device source;
        std::array<std::uint64_t, 2> drawn{};
        for (std::uint64_t& half : drawn) half = (std::uint64_t(source()) << 32) ^ source();
        return drawn;
    }();
    return key;
}

// SipHash-1-3 of the name under the run's key.
std::uint64_t HashOf(std::string_view name) {
    const auto& key = Key();
    SipState s{key[0] ^ 0x736f6d6570736575u, key[1] ^ 0x646f72616e646f6du, key[0] ^ 0x6c7967656e657261u,
               key[1] ^ 0x7465646279746573u};
    const auto* bytes = reinterpret_cast<const unsigned char*>(name.data());
    const std::size_t whole = name.size() & ~std::size_t(7);
    for (std::size_t at = 0; at < whole; at += 8) {
        const std::uint64_t word = WholeWord(bytes + at);
        s.V3 ^= word;
        SipRound(s);
        s.V0 ^= word;
    }
    const std::uint64_t last =
        (std::uint64_t(name.size()) << 56) | LittleEndianWord(bytes + whole, name.size() - whole);
    s.V3 ^= last;
    SipRound(s);
    s.V0 ^= last;
    s.V2 ^= 0xff;
    SipRound(s);
    SipRound(s);
    SipRound(s);
    return s.V0 ^ s.V1 ^ s.V2 ^ s.V3;
}

// The slot of a name comes from the hash's top half, which the slot keeps:
// the slots move to a larger table without a look at the names.
std::uint32_t TagOf(std::uint64_t hash) { return std::uint32_t(hash >> 32); }

// The slot of the name, or the free one where it would go.
std::size_t SlotOf(const KnownNames& names, std::string_view name, std::uint64_t hash) {
    const std::size_t mask = names.Slots.size() - 1;
    const std::uint32_t tag = TagOf(hash);
    std::size_t at = tag & mask;
    for (;;) {
        const NameSlot& slot = names.Slots[at];
        if (slot.Entry == NoEntry || (slot.Tag == tag && SameText(NameOf(names, slot.Entry), name))) return at;
        at = (at + 1) & mask;
    }
}

// At most half the slots in use keeps the probes short.
void MakeRoom(const KnownNames& names) {
    if (!names.Slots.empty() && 2 * (std::size_t(names.Placed) + 1) <= names.Slots.size()) return;
    std::vector<NameSlot> old = std::move(names.Slots);
    names.Slots.assign(old.empty() ? FirstSlots : 2 * old.size(), NameSlot{});
    const std::size_t mask = names.Slots.size() - 1;
    for (const NameSlot& slot : old) {
        if (slot.Entry == NoEntry) continue;
        std::size_t at = slot.Tag & mask;
        while (names.Slots[at].Entry != NoEntry) at = (at + 1) & mask;
        names.Slots[at] = slot;
    }
}

// The entries made since the last look-up get their slots, in order: an
// entry of a name that has one already takes its slot.
void PlaceEntries(const KnownNames& names) {
    for (; names.Placed < names.Names.size(); ++names.Placed) {
        MakeRoom(names);
        const std::string_view name = NameOf(names, names.Placed);
        const std::uint64_t hash = HashOf(name);
        names.Slots[SlotOf(names, name, hash)] = {TagOf(hash), names.Placed};
    }
}

}  // namespace

std::string_view NameOf(const KnownNames& names, std::uint32_t entry) { return CountedText(names.Names[entry]); }

std::uint64_t NameHash(std::string_view name) { return HashOf(name); }

std::uint32_t FindName(const KnownNames& names, std::string_view name) {
    PlaceEntries(names);
    if (names.Slots.empty()) return NoEntry;
    return names.Slots[SlotOf(names, name, HashOf(name))].Entry;
}

std::uint32_t AddName(KnownNames& names, std::string_view name) {
    const std::uint32_t found = FindName(names, name);
    return found != NoEntry ? found : AddNewEntry(names, name);
}

std::uint32_t AddNewEntry(KnownNames& names, std::string_view name) {
    return AddKeptEntry(names, KeepCounted(names.Store, name));
}

std::uint32_t AddKeptEntry(KnownNames& names, const char* counted) {
    names.Names.push_back(counted);
    return std::uint32_t(names.Names.size() - 1);
}

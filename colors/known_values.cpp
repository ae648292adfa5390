#include "colors/scene_values.h"

namespace {

constexpr std::size_t FirstSlots = 1024;

std::uint64_t HashOf(std::string_view name) {
    std::uint64_t hash = 14695981039346656037u;
    for (char c : name) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211u;
    }
    return hash;
}

// The slot of the name, or the empty one where it would go.
std::size_t SlotOf(const KnownValues& known, std::string_view name, std::uint64_t hash) {
    const std::size_t mask = known.Slots.size() - 1;
    std::size_t at = std::size_t(hash) & mask;
    while (known.Slots[at].Name.data() != nullptr &&
           (known.Slots[at].Hash != hash || known.Slots[at].Name != name)) {
        at = (at + 1) & mask;
    }
    return at;
}

// At most half the slots in use keeps the probes short.
void MakeRoom(KnownValues& known) {
    if (!known.Slots.empty() && 2 * (known.Used + 1) <= known.Slots.size()) {
        return;
    }
    std::vector<KnownSlot> old = std::move(known.Slots);
    known.Slots.assign(old.empty() ? FirstSlots : 2 * old.size(), KnownSlot{});
    for (const KnownSlot& slot : old) {
        if (slot.Name.data() != nullptr) {
            known.Slots[SlotOf(known, slot.Name, slot.Hash)] = slot;
        }
    }
}

}  // namespace

const SceneValue* FindKnown(const KnownValues& known, std::string_view name) {
    if (known.Slots.empty()) {
        return nullptr;
    }
    const KnownSlot& slot = known.Slots[SlotOf(known, name, HashOf(name))];
    if (slot.Name.data() == nullptr || slot.Value == Forgotten) {
        return nullptr;
    }
    return &known.Values[slot.Value];
}

void SetKnown(KnownValues& known, std::string_view name, const SceneValue& value) {
    MakeRoom(known);
    const std::uint64_t hash = HashOf(name);
    KnownSlot& slot = known.Slots[SlotOf(known, name, hash)];
    if (slot.Name.data() == nullptr) {
        slot = {name, hash, Forgotten};
        ++known.Used;
    }
    if (slot.Value == Forgotten) {
        slot.Value = std::uint32_t(known.Values.size());
        known.Values.push_back(value);
    } else {
        known.Values[slot.Value] = value;
    }
}

void ForgetKnown(KnownValues& known, std::string_view name) {
    if (known.Slots.empty()) {
        return;
    }
    KnownSlot& slot = known.Slots[SlotOf(known, name, HashOf(name))];
    if (slot.Name.data() != nullptr) {
        slot.Value = Forgotten;
    }
}

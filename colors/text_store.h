// Texts kept where they do not move: a view KeepText gives stays valid until
// the store is cleared, however much is kept after it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

// A copy of a few bytes without a call, as most names and numbers are;
// memcpy for more.
inline void CopyBytes(char* to, const char* from, std::size_t count) {
    if (count >= 8 && count <= 16) {
        std::memcpy(to, from, 8);
        std::memcpy(to + count - 8, from + count - 8, 8);
    } else if (count >= 4 && count < 8) {
        std::memcpy(to, from, 4);
        std::memcpy(to + count - 4, from + count - 4, 4);
    } else if (count < 4) {
        for (std::size_t n = 0; n < count; ++n) to[n] = from[n];
    } else {
        std::memcpy(to, from, count);
    }
}

// Whether two texts of `count` bytes are alike, without a call: eight bytes
// at a time, the last eight (or four) overlapping the ones before.
inline bool SameBytes(const char* a, const char* b, std::size_t count) {
    const auto part = [](const char* at, std::size_t size) {
        std::uint64_t word = 0;
        std::memcpy(&word, at, size);
        return word;
    };
    if (count >= 8 && count <= 16) {
        return ((part(a, 8) ^ part(b, 8)) | (part(a + count - 8, 8) ^ part(b + count - 8, 8))) == 0;
    }
    if (count >= 4 && count < 8) {
        return ((part(a, 4) ^ part(b, 4)) | (part(a + count - 4, 4) ^ part(b + count - 4, 4))) == 0;
    }
    if (count < 4) {
        for (std::size_t n = 0; n < count; ++n) {
            if (a[n] != b[n]) return false;
        }
        return true;
    }
    for (std::size_t n = 0; n + 8 < count; n += 8) {
        if (part(a + n, 8) != part(b + n, 8)) return false;
    }
    return part(a + count - 8, 8) == part(b + count - 8, 8);
}
inline bool SameText(std::string_view a, std::string_view b) {
    return a.size() == b.size() && SameBytes(a.data(), b.data(), a.size());
}

struct TextStore {
    std::vector<std::unique_ptr<char[]>> Blocks;
    std::size_t Used = 0;  // bytes of the last block in use
    std::size_t Room = 0;  // size of the last block
    std::size_t Kept = 0;  // bytes kept since the last clear
};

// Room for size bytes, kept like a text (size 1 or more).
char* KeepRoomInNewBlock(TextStore& store, std::size_t size);
// Nearly every text fits the last block: that costs a copy and no call.
inline char* KeepRoom(TextStore& store, std::size_t size) {
    if (store.Room - store.Used < size) return KeepRoomInNewBlock(store, size);
    char* place = store.Blocks.back().get() + store.Used;
    store.Used += size;
    store.Kept += size;
    return place;
}
inline std::string_view KeepText(TextStore& store, std::string_view text) {
    if (text.empty()) return {};
    char* place = KeepRoom(store, text.size());
    CopyBytes(place, text.data(), text.size());
    return {place, text.size()};
}
// Texts kept after their length (1 byte up to 127), one after another: a
// text then costs one pointer to where it starts.
inline std::size_t CountedSize(std::string_view text) {
    std::size_t bytes = 1;
    for (std::size_t length = text.size(); length >= 0x80; length >>= 7) ++bytes;
    return bytes + text.size();
}

// The length in 7-bit groups, the lowest first, each but the last with its
// top bit set.
inline char* PutCounted(char* at, std::string_view text) {
    std::size_t length = text.size();
    while (length >= 0x80) {
        *at++ = char(0x80 | (length & 0x7f));
        length >>= 7;
    }
    *at++ = char(length);
    CopyBytes(at, text.data(), text.size());
    return at + text.size();
}

inline const char* TakeCounted(const char* at, std::string_view& text) {
    std::size_t length = 0;
    for (int shift = 0;; shift += 7) {
        const auto byte = static_cast<unsigned char>(*at++);
        length |= std::size_t(byte & 0x7f) << shift;
        if (byte < 0x80) break;
    }
    text = std::string_view(at, length);
    return at + length;
}

const char* KeepCounted(TextStore& store, std::string_view text);
inline std::string_view CountedText(const char* at) {
    std::string_view text;
    TakeCounted(at, text);
    return text;
}
// Forgets every text; the last block stays for the texts to come.
void ClearTexts(TextStore& store);

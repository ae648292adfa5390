#include "colors/text_store.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr std::size_t BlockSize = 1 << 16;

}  // namespace

char* KeepRoom(TextStore& store, std::size_t size) {
    if (store.Room - store.Used < size) {
        const std::size_t room = std::max(BlockSize, size);
        store.Blocks.push_back(std::make_unique_for_overwrite<char[]>(room));
        store.Used = 0;
        store.Room = room;
    }
    char* place = store.Blocks.back().get() + store.Used;
    store.Used += size;
    store.Kept += size;
    return place;
}

std::string_view KeepText(TextStore& store, std::string_view text) {
    if (text.empty()) return {};
    char* place = KeepRoom(store, text.size());
    std::memcpy(place, text.data(), text.size());
    return {place, text.size()};
}

void ClearTexts(TextStore& store) {
    if (store.Blocks.size() > 1) {
        std::unique_ptr<char[]> last = std::move(store.Blocks.back());
        store.Blocks.clear();
        store.Blocks.push_back(std::move(last));
    }
    store.Used = 0;
    store.Kept = 0;
}

std::size_t CountedSize(std::string_view text) {
    std::size_t bytes = 1;
    for (std::size_t length = text.size(); length >= 0x80; length >>= 7) ++bytes;
    return bytes + text.size();
}

// The length in 7-bit groups, the lowest first, each but the last with its
// top bit set.
char* PutCounted(char* at, std::string_view text) {
    std::size_t length = text.size();
    while (length >= 0x80) {
        *at++ = char(0x80 | (length & 0x7f));
        length >>= 7;
    }
    *at++ = char(length);
    std::memcpy(at, text.data(), text.size());
    return at + text.size();
}

const char* TakeCounted(const char* at, std::string_view& text) {
    std::size_t length = 0;
    for (int shift = 0;; shift += 7) {
        const auto byte = static_cast<unsigned char>(*at++);
        length |= std::size_t(byte & 0x7f) << shift;
        if (byte < 0x80) break;
    }
    text = std::string_view(at, length);
    return at + length;
}

const char* KeepCounted(TextStore& store, std::string_view text) {
    char* place = KeepRoom(store, CountedSize(text));
    PutCounted(place, text);
    return place;
}

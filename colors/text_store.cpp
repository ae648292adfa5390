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

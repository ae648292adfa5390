#include "colors/text_store.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr std::size_t BlockSize = 1 << 16;

}  // namespace

char* KeepRoomInNewBlock(TextStore& store, std::size_t size) {
    const std::size_t room = std::max(BlockSize, size);
    store.Blocks.push_back(std::make_unique_for_overwrite<char[]>(room));
    store.Used = 0;
    store.Room = room;
    return KeepRoom(store, size);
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

const char* KeepCounted(TextStore& store, std::string_view text) {
    char* place = KeepRoom(store, CountedSize(text));
    PutCounted(place, text);
    return place;
}

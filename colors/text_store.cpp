#include "colors/text_store.h"

#include <algorithm>
#include <cstring>

#include "platform/huge_pages.h"

namespace {

// A store that has kept much takes blocks as large as what it has kept, up
// to LargeBlock; from two huge pages up they are backed by huge pages.
constexpr std::size_t BlockSize = 1 << 16;
constexpr std::size_t LargeBlock = 4 * HugePageBytes;

}  // namespace

char* KeepRoomInNewBlock(TextStore& store, std::size_t size) {
    const std::size_t room = std::max(size, std::clamp(store.Kept, BlockSize, LargeBlock));
    store.Blocks.push_back(std::make_unique_for_overwrite<char[]>(room));
    if (room >= 2 * HugePageBytes) AskForHugePages(store.Blocks.back().get(), room);
    store.Used = 0;
    store.Room = room;
    return KeepRoom(store, size);
}

void ClearTexts(TextStore& store) {
    // Room still holds the size of the last block, so that is the one to keep.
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

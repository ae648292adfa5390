/*
 * Copies texts one after another into heap blocks that never grow or move, starting a new block
 * when the last lacks room, so views given earlier hold until ClearTexts.
 */
#include "colors/text_store.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr std::size_t BlockSize = 1 << 16;

}  // namespace

std::string_view KeepText(TextStore& store, std::string_view text) {
    if (text.empty()) return {};
    if (store.Room - store.Used < text.size()) {
        const std::size_t size = std::max(BlockSize, text.size());
        store.Blocks.push_back(std::make_unique_for_overwrite<char[]>(size));
        store.Used = 0;
        store.Room = size;
    }
    char* place = store.Blocks.back().get() + store.Used;
    std::memcpy(place, text.data(), text.size());
    store.Used += text.size();
    store.Kept += text.size();
    return {place, text.size()};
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

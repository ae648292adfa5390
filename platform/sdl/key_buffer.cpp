/*
 * A ring over a fixed array: PutKey writes Count places past First and TakeKey reads at First, so
 * keys leave in the order they came.
 */
#include "platform/sdl/key_buffer.h"

bool PutKey(KeyBuffer& buffer, const std::string& key) {
    if (key.empty() || buffer.Count == KeyBufferSize) return false;
    buffer.Keys[(buffer.First + buffer.Count) % KeyBufferSize] = key;
    ++buffer.Count;
    return true;
}

std::string TakeKey(KeyBuffer& buffer) {
    if (buffer.Count == 0) return {};
    std::string key = std::move(buffer.Keys[buffer.First]);
    buffer.First = (buffer.First + 1) % KeyBufferSize;
    --buffer.Count;
    return key;
}

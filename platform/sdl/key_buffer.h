// The keyboard buffer: like the PC's, it holds 15 keys; keys typed while it
// is full are lost.
#pragma once

#include <array>
#include <string>

constexpr int KeyBufferSize = 15;

struct KeyBuffer {
    std::array<std::string, KeyBufferSize> Keys;
    int First = 0;
    int Count = 0;
};

// False when the buffer was full and the key is lost.
bool PutKey(KeyBuffer& buffer, const std::string& key);
// Empty when no key is waiting.
std::string TakeKey(KeyBuffer& buffer);

// Texts kept where they do not move: a view KeepText gives stays valid until
// the store is cleared, however much is kept after it.
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

struct TextStore {
    std::vector<std::unique_ptr<char[]>> Blocks;
    std::size_t Used = 0;  // bytes of the last block in use
    std::size_t Room = 0;  // size of the last block
    std::size_t Kept = 0;  // bytes kept since the last clear
};

std::string_view KeepText(TextStore& store, std::string_view text);
// Room for size bytes, kept like a text (size 1 or more).
char* KeepRoom(TextStore& store, std::size_t size);
// Texts kept after their length (1 byte up to 127), one after another: a
// text then costs one pointer to where it starts.
std::size_t CountedSize(std::string_view text);
char* PutCounted(char* at, std::string_view text);
const char* TakeCounted(const char* at, std::string_view& text);
const char* KeepCounted(TextStore& store, std::string_view text);
inline std::string_view CountedText(const char* at) {
    std::string_view text;
    TakeCounted(at, text);
    return text;
}
// Forgets every text; the last block stays for the texts to come.
void ClearTexts(TextStore& store);

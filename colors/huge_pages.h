// Large blocks of a load's memory backed by huge pages where the system
// lends them on request: a million colours then cost some hundred first
// touches of new memory, not tens of thousands.
#pragma once

#include <cstddef>

// Blocks smaller than this are left as they are.
constexpr std::size_t HugePageBytes = std::size_t(2) << 20;

// Asks for huge pages under the whole huge pages within the block; a hint
// only, which nothing depends on.
void AskForHugePages(void* block, std::size_t bytes);

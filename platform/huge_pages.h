// Large blocks of memory backed by huge pages where the system lends them
// on request: a block of megabytes then costs a few first touches of new
// memory, not one for every small page (a load of a million colours: some
// hundred, not tens of thousands).
#pragma once

#include <cstddef>

// Blocks smaller than this are left as they are.
constexpr std::size_t HugePageBytes = std::size_t(2) << 20;

// Asks for huge pages under the whole huge pages within the block; a hint
// only, which nothing depends on.
void AskForHugePages(void* block, std::size_t bytes);

/*
 * Shrinks a block inward to 2 MiB boundaries and advises the kernel on that range alone.
 */
#include "platform/huge_pages.h"

#include <sys/mman.h>

#include <cstdint>

void AskForHugePages(void* block, std::size_t bytes) {
    const auto start = reinterpret_cast<std::uintptr_t>(block);
    const std::uintptr_t first = (start + HugePageBytes - 1) & ~std::uintptr_t(HugePageBytes - 1);
    const std::uintptr_t last = (start + bytes) & ~std::uintptr_t(HugePageBytes - 1);
    // 2 MiB starting at 1 MiB gives 2 MiB for both bounds; in smaller blocks last can fall below
    // first, and the unsigned length would wrap.
    if (last <= first) return;
#ifdef MADV_HUGEPAGE
    madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
#endif
}

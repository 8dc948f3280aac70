#include "platform/utility/Memory.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

void PrepareLargeBlock(void* block, qsizetype bytes) {
    constexpr qsizetype LargePage = 2 * 1024 * 1024;
    if (bytes < 2 * LargePage)
        return;
    static const auto pageSize = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<std::uintptr_t>(block);
    const std::uintptr_t first = (start + pageSize - 1) / pageSize * pageSize;
    const std::uintptr_t end = (start + static_cast<std::uintptr_t>(bytes)) / pageSize * pageSize;
    // A system without them, or with them turned off, keeps its small pages, which is no failure.
    madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
}

#include "platform/utility/Memory.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

void PrepareLargeBlock(void* block, qsizetype bytes) {
    constexpr qsizetype LargePage = 2 * 1024 * 1024;
    if (bytes < 2 * LargePage)
        return;
    static const auto pageSize = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto offset = [](const char* address) {
        return reinterpret_cast<std::uintptr_t>(address) % pageSize;
    };
    char* first = static_cast<char*>(block);
    first += offset(first) == 0 ? 0 : pageSize - offset(first);
    char* end = static_cast<char*>(block) + bytes;
    end -= offset(end);
    // A system without them, or with them turned off, keeps its small pages, which is no failure.
    if (end > first)
        madvise(first, end - first, MADV_HUGEPAGE);
}

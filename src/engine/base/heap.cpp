#include "engine/base/heap.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace hall {
namespace {

// The C library's own starting threshold, which it would otherwise raise after each large block is freed.
constexpr int kLargeBlock = 128 * 1024;
// Each thread that allocates would otherwise come to have an arena of its own, up to eight a core, whose
// pages stay resident: the software GL alone starts a thread a core. Its threads and ours seldom allocate at
// once.
constexpr int kArenas = 2;

}  // namespace

void KeepHeapCompact() {
#if defined(__GLIBC__)
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
  mallopt(M_TRIM_THRESHOLD, kLargeBlock);
  mallopt(M_ARENA_MAX, kArenas);
#endif
}

void ReturnFreeHeap() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

}  // namespace hall

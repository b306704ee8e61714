#include "engine/base/heap.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace hall {
namespace {

// The C library's own starting threshold, which it would otherwise raise after each large block is freed.
constexpr int kLargeBlock = 128 * 1024;

}  // namespace

void KeepHeapCompact() {
#if defined(__GLIBC__)
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
  mallopt(M_TRIM_THRESHOLD, kLargeBlock);
#endif
}

}  // namespace hall

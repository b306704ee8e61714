// Counts the program's heap allocations, for the benchmarks that report allocations per frame: those of the
// ordinary heap and the pieces of the objects' own. It replaces the global allocation functions, so a
// benchmark includes it in its one source file and nowhere else.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <new>

#include "engine/base/packed_heap.h"

namespace hall::bench {

inline thread_local std::size_t heapAllocations = 0;

// The allocations made so far on this thread.
inline std::size_t HeapAllocations() { return heapAllocations + hall::PackedHeap::TakenOnThisThread(); }

}  // namespace hall::bench

void* operator new(std::size_t size) {
  ++hall::bench::heapAllocations;
  if (void* memory = std::malloc(size)) return memory;
  throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

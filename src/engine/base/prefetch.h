// For walks over thousands of separately allocated things, which otherwise spend most of their time waiting
// for memory: ask for what a later turn of the loop will read.
#pragma once

#include <cstddef>
#include <cstdint>

namespace hall {

// How many turns ahead to ask. What is reached through the thing asked for is asked for half as far ahead.
constexpr size_t kPrefetchDistance = 8;

// Any address will do, null too. Asks for every line that the bytes touch, a line's length apart from the
// first byte on and then the last byte's; for a size known when compiling, that is an instruction a line.
inline void Prefetch(const void* memory, size_t bytes = 1) {
  constexpr size_t kCacheLine = 64;
  const auto start = reinterpret_cast<uintptr_t>(memory);
  for (size_t offset = 0; offset + 1 < bytes; offset += kCacheLine)
    __builtin_prefetch(reinterpret_cast<const void*>(start + offset));
  __builtin_prefetch(reinterpret_cast<const void*>(start + bytes - 1));
}

}  // namespace hall

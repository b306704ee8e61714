// For walks over thousands of separately allocated things, which otherwise spend most of their time waiting
// for memory: ask for what a later turn of the loop will read.
#pragma once

#include <cstddef>
#include <cstdint>

namespace hall {

// How many turns ahead to ask. What is reached through the thing asked for is asked for half as far ahead.
constexpr size_t kPrefetchDistance = 8;

// Any address will do, null too.
inline void Prefetch(const void* memory, size_t bytes = 1) {
  constexpr uintptr_t kCacheLine = 64;
  const auto start = reinterpret_cast<uintptr_t>(memory);
  for (uintptr_t line = start - start % kCacheLine; line < start + bytes; line += kCacheLine) {
    __builtin_prefetch(reinterpret_cast<const void*>(line));
  }
}

}  // namespace hall

// Memory for the scene's objects and components. A frame reaches thousands of them, each a few hundred
// bytes; from the ordinary heap they lie among strings, vectors and pictures' buffers, so the frame's data
// spreads over more pages than the processor keeps the addresses of. Here they are cut in order from large
// blocks, which the system may back with huge pages, and a freed piece goes to the next of its size.
//
// What is given back stays with the heap for the next of its size; the blocks go back to the system only
// when the heap itself goes, so only a heap whose pieces have all been given back may be destroyed.
#pragma once

#include <array>
#include <cstddef>
#include <mutex>
#include <vector>

namespace hall {

class PackedHeap {
 public:
  // Pieces are cut in steps of this, which is also their alignment.
  static constexpr size_t kGrain = 16;
  // Larger ones come from the ordinary heap.
  static constexpr size_t kLargest = 2048;
  // What is asked of the system at a time, the size of a huge page.
  static constexpr size_t kBlock = size_t{2} << 20;

  explicit PackedHeap(bool hugePages = true) : hugePages_(hugePages) {}
  PackedHeap(const PackedHeap&) = delete;
  PackedHeap& operator=(const PackedHeap&) = delete;
  ~PackedHeap();

  // Any thread may take and give; `size` must be the same in both.
  void* Take(size_t size);
  void Give(void* memory, size_t size) noexcept;
  // The same for a piece that begins a line of memory and fills whole lines, so that a few fields that are
  // read together may be laid in one. What its start leaves of the last line serves smaller pieces.
  static constexpr size_t kLine = 64;
  void* TakeLines(size_t size);
  void GiveLines(void* memory, size_t size) noexcept;

  // What its blocks hold, and how much of that is taken now.
  size_t ReservedBytes() const;
  size_t TakenBytes() const;

  // The pieces that this thread has taken from any heap so far, for the benchmarks that count allocations.
  static size_t TakenOnThisThread() { return takenOnThisThread_; }

  // The one that objects and components come from. It lasts as long as the process.
  static PackedHeap& Shared();
  // What objects and components call. Under AddressSanitizer they keep to the ordinary heap, which holds
  // freed memory back a while so that a use after the end is caught.
  static void* TakeForScene(size_t size);
  static void GiveForScene(void* memory, size_t size) noexcept;
  static void* TakeLinesForScene(size_t size);
  static void GiveLinesForScene(void* memory, size_t size) noexcept;

  // Memory for a long list that a frame reads through, such as the draw list's: one of half a block or
  // more has huge pages of its own, a whole number of blocks; a smaller one comes from the ordinary heap.
  static void* TakeList(size_t bytes);
  static void GiveList(void* memory, size_t bytes) noexcept;

 private:
  void Grow();

  static inline thread_local size_t takenOnThisThread_ = 0;

  const bool hugePages_;
  mutable std::mutex mutex_;
  std::array<void*, kLargest / kGrain> free_{};      // by size in grains, less one: each piece holds the next
  std::array<void*, kLargest / kLine> freeLines_{};  // the same for those in whole lines
  char* next_ = nullptr;
  char* end_ = nullptr;
  std::vector<void*> blocks_;
  size_t taken_ = 0;
};

// A vector's allocator for such lists.
template <class T>
struct ListAllocator {
  using value_type = T;
  static_assert(alignof(T) <= PackedHeap::kGrain);

  ListAllocator() = default;
  template <class U>
  explicit ListAllocator(const ListAllocator<U>&) {}

  T* allocate(size_t count) { return static_cast<T*>(PackedHeap::TakeList(count * sizeof(T))); }
  void deallocate(T* memory, size_t count) noexcept { PackedHeap::GiveList(memory, count * sizeof(T)); }
  friend bool operator==(const ListAllocator&, const ListAllocator&) { return true; }
};

template <class T>
using PackedList = std::vector<T, ListAllocator<T>>;

}  // namespace hall

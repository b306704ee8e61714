#include "engine/base/packed_heap.h"

#include <sys/mman.h>

#include <atomic>
#include <cstdint>
#include <new>
#include <utility>

namespace hall {
namespace {

// Under AddressSanitizer everything keeps to the ordinary heap, which holds freed memory back a while so
// that a use after the end is caught, and which sees an overrun.
#if defined(__SANITIZE_ADDRESS__)
#define HALL_ORDINARY_HEAP
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HALL_ORDINARY_HEAP
#endif
#endif
#ifdef HALL_ORDINARY_HEAP
constexpr bool kOrdinaryHeap = true;
#else
constexpr bool kOrdinaryHeap = false;
#endif

constexpr size_t kHugePage = PackedHeap::kBlock;

// `bytes`, a whole number of huge pages, aligned to one, so that the system may back it with huge pages.
char* MapAligned(size_t bytes, bool hugePages) {
  void* const mapped =
      mmap(nullptr, bytes + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED) throw std::bad_alloc();
  const auto start = reinterpret_cast<uintptr_t>(mapped);
  const uintptr_t aligned = (start + kHugePage - 1) / kHugePage * kHugePage;
  if (aligned > start) munmap(mapped, aligned - start);
  if (const uintptr_t after = start + kHugePage - aligned; after > 0)
    munmap(reinterpret_cast<void*>(aligned + bytes), after);
  if (hugePages) madvise(reinterpret_cast<void*>(aligned), bytes, MADV_HUGEPAGE);
  return reinterpret_cast<char*>(aligned);
}

size_t Grains(size_t size) { return size == 0 ? 1 : (size + PackedHeap::kGrain - 1) / PackedHeap::kGrain; }

void*& Link(void* piece) { return *static_cast<void**>(piece); }

}  // namespace

PackedHeap::~PackedHeap() {
  for (void* block : blocks_) munmap(block, kBlock);
}

void* PackedHeap::Take(size_t size) {
  if (size > kLargest) return ::operator new(size);
  const size_t grains = Grains(size);
  const size_t bytes = grains * kGrain;
  const std::scoped_lock lock(mutex_);
  ++takenOnThisThread_;
  taken_ += bytes;
  if (void*& head = free_[grains - 1]) return std::exchange(head, Link(head));
  if (static_cast<size_t>(end_ - next_) < bytes) Grow();
  return std::exchange(next_, next_ + bytes);
}

void* PackedHeap::TakeLines(size_t size) {
  if (size > kLargest) return ::operator new(size, std::align_val_t{kLine});
  const size_t lines = size == 0 ? 1 : (size + kLine - 1) / kLine;
  const size_t bytes = lines * kLine;
  const std::scoped_lock lock(mutex_);
  ++takenOnThisThread_;
  taken_ += bytes;
  if (void*& head = freeLines_[lines - 1]) return std::exchange(head, Link(head));
  // A block ends on a line, so the lead always fits; a new one begins on a line.
  if (const size_t lead = (kLine - reinterpret_cast<uintptr_t>(next_) % kLine) % kLine; lead > 0) {
    void*& head = free_[lead / kGrain - 1];
    Link(next_) = head;
    head = next_;
    next_ += lead;
  }
  if (static_cast<size_t>(end_ - next_) < bytes) Grow();
  return std::exchange(next_, next_ + bytes);
}

void PackedHeap::GiveLines(void* memory, size_t size) noexcept {
  if (!memory) return;
  if (size > kLargest) return ::operator delete(memory, size, std::align_val_t{kLine});
  const size_t lines = size == 0 ? 1 : (size + kLine - 1) / kLine;
  const std::scoped_lock lock(mutex_);
  taken_ -= lines * kLine;
  void*& head = freeLines_[lines - 1];
  Link(memory) = head;
  head = memory;
}

void PackedHeap::Give(void* memory, size_t size) noexcept {
  if (!memory) return;
  if (size > kLargest) return ::operator delete(memory, size);
  const size_t grains = Grains(size);
  const std::scoped_lock lock(mutex_);
  taken_ -= grains * kGrain;
  void*& head = free_[grains - 1];
  Link(memory) = head;
  head = memory;
}

size_t PackedHeap::ReservedBytes() const {
  const std::scoped_lock lock(mutex_);
  return blocks_.size() * kBlock;
}

size_t PackedHeap::TakenBytes() const {
  const std::scoped_lock lock(mutex_);
  return taken_;
}

PackedHeap& PackedHeap::Shared() {
  // Never destroyed, since objects may still be given back while the program's statics go.
  alignas(PackedHeap) static unsigned char place[sizeof(PackedHeap)];
  static PackedHeap* const heap = new (place) PackedHeap();
  return *heap;
}

void* PackedHeap::TakeForScene(size_t size) {
  if constexpr (kOrdinaryHeap) return ::operator new(size);
  return Shared().Take(size);
}

void PackedHeap::GiveForScene(void* memory, size_t size) noexcept {
  if constexpr (kOrdinaryHeap) return ::operator delete(memory, size);
  Shared().Give(memory, size);
}

void* PackedHeap::TakeLinesForScene(size_t size) {
  if constexpr (kOrdinaryHeap) return ::operator new(size, std::align_val_t{kLine});
  return Shared().TakeLines(size);
}

void PackedHeap::GiveLinesForScene(void* memory, size_t size) noexcept {
  if constexpr (kOrdinaryHeap) return ::operator delete(memory, size, std::align_val_t{kLine});
  Shared().GiveLines(memory, size);
}

// A smaller list begins a line too, as its pieces of a line or two, such as the draw list's nodes and kept
// entries, are laid out to fill whole lines: on the ordinary heap's 16 bytes each would reach into one more.
//
// A long list begins some way into its first huge page, each another way: lists that a frame reads side by
// side, item for item, would all begin at the same place of a last-level cache, whose ways a place has a
// few of, and put one another out of it while the rest of the cache stands empty.
void* PackedHeap::TakeList(size_t bytes) {
  if (kOrdinaryHeap || bytes < kBlock / 2) return ::operator new(bytes, std::align_val_t{kLine});
  static std::atomic<uint64_t> lists = 0;
  const size_t into =
      (lists.fetch_add(1, std::memory_order_relaxed) * 0x9e3779b97f4a7c15u >> 44) / kLine * kLine;
  return MapAligned((into + bytes + kBlock - 1) / kBlock * kBlock, true) + into;
}

void PackedHeap::GiveList(void* memory, size_t bytes) noexcept {
  if (!memory) return;
  if (kOrdinaryHeap || bytes < kBlock / 2) return ::operator delete(memory, bytes, std::align_val_t{kLine});
  const auto start = reinterpret_cast<uintptr_t>(memory);
  const uintptr_t mapped = start / kBlock * kBlock;
  munmap(reinterpret_cast<void*>(mapped), (start - mapped + bytes + kBlock - 1) / kBlock * kBlock);
}

void PackedHeap::Grow() {
  blocks_.reserve(blocks_.size() + 1);
  char* const block = MapAligned(kBlock, hugePages_);
  blocks_.push_back(block);
  // What is left of the last block serves a piece of its own size.
  if (const size_t left = static_cast<size_t>(end_ - next_); left >= kGrain) {
    void*& head = free_[left / kGrain - 1];
    Link(next_) = head;
    head = next_;
  }
  next_ = block;
  end_ = block + kBlock;
}

}  // namespace hall

#include "engine/base/packed_heap.h"

#include <gmock/gmock.h>

#include <array>
#include <cstdint>
#include <set>
#include <thread>
#include <vector>

#include "engine/scene/world.h"

namespace hall {
namespace {

using testing::Each;
using testing::Eq;

uintptr_t At(const void* piece) { return reinterpret_cast<uintptr_t>(piece); }

TEST(PackedHeapTest, PiecesTakenInTurnLieOneAfterAnotherWhateverTheirSizes) {
  PackedHeap heap;
  const std::vector<size_t> sizes = {336, 688, 40, 1, 2048, 24};
  std::vector<void*> pieces;
  for (const size_t size : sizes) pieces.push_back(heap.Take(size));
  // Each rounded up to the grain, and no more.
  const std::vector<uintptr_t> steps = {336, 688, 48, 16, 2048};
  for (size_t i = 0; i < steps.size(); ++i) EXPECT_EQ(At(pieces[i + 1]) - At(pieces[i]), steps[i]) << i;
  for (const void* piece : pieces) EXPECT_EQ(At(piece) % PackedHeap::kGrain, 0u);
  EXPECT_EQ(heap.ReservedBytes(), PackedHeap::kBlock);
  EXPECT_EQ(heap.TakenBytes(), 336u + 688 + 48 + 16 + 2048 + 32);
  for (size_t i = 0; i < sizes.size(); ++i) heap.Give(pieces[i], sizes[i]);
  EXPECT_EQ(heap.TakenBytes(), 0u);
}

TEST(PackedHeapTest, AGivenPieceServesTheNextOfItsSizeAndNoOther) {
  PackedHeap heap;
  void* const first = heap.Take(40);
  void* const second = heap.Take(40);
  heap.Give(first, 40);
  heap.Give(second, 40);
  void* const larger = heap.Take(64);
  EXPECT_GT(At(larger), At(second));
  // The same number of grains, last given first.
  EXPECT_EQ(heap.Take(33), second);
  EXPECT_EQ(heap.Take(48), first);
  EXPECT_GT(At(heap.Take(40)), At(larger));
}

TEST(PackedHeapTest, APieceInLinesBeginsALineAndWhatItsStartLeavesServesSmallerOnes) {
  PackedHeap heap;
  void* const small = heap.Take(16);
  void* const lined = heap.TakeLines(280);
  EXPECT_EQ(At(lined) % PackedHeap::kLine, 0u);
  EXPECT_EQ(At(lined) - At(small), PackedHeap::kLine);
  // Whole lines: the next one begins where it ends.
  EXPECT_EQ(At(heap.TakeLines(320)), At(lined) + 320);
  EXPECT_EQ(heap.TakenBytes(), 16u + 320 + 320);
  // The 48 bytes before it, as a piece of that size.
  void* const lead = heap.Take(48);
  EXPECT_EQ(At(lead), At(small) + 16);
  // A piece in lines given back serves the next of as many lines, and only such a piece.
  heap.GiveLines(lined, 280);
  EXPECT_NE(heap.Take(320), lined);
  EXPECT_EQ(heap.TakeLines(257), lined);
  EXPECT_EQ(At(heap.TakeLines(1)) % PackedHeap::kLine, 0u);
}

TEST(PackedHeapTest, WhatDoesNotFitTheLastBlockGoesOnAndItsRestServesLater) {
  PackedHeap heap;
  std::vector<void*> pieces;
  constexpr size_t kSize = 2000;  // 125 grains, which do not divide a block
  const size_t perBlock = PackedHeap::kBlock / kSize;
  for (size_t i = 0; i < 2 * perBlock + 1; ++i) pieces.push_back(heap.Take(kSize));
  EXPECT_EQ(heap.ReservedBytes(), 3 * PackedHeap::kBlock);
  const std::set<void*> distinct(pieces.begin(), pieces.end());
  EXPECT_EQ(distinct.size(), pieces.size());
  for (void* piece : pieces) {
    const uintptr_t offset = At(piece) % PackedHeap::kBlock;
    EXPECT_LE(offset + kSize, PackedHeap::kBlock) << "a piece runs across the end of its block";
  }
  // Each full block's rest, what its pieces leave of 2 MB, serves pieces of that size, the latest first.
  const size_t rest = PackedHeap::kBlock - perBlock * kSize;
  void* const fillers[] = {heap.Take(rest), heap.Take(rest)};
  EXPECT_EQ(At(fillers[0]), At(pieces[2 * perBlock - 1]) + kSize);
  EXPECT_EQ(At(fillers[1]), At(pieces[perBlock - 1]) + kSize);
  EXPECT_EQ(heap.ReservedBytes(), 3 * PackedHeap::kBlock);
  for (void* piece : pieces) heap.Give(piece, kSize);
  for (void* filler : fillers) heap.Give(filler, rest);
}

TEST(PackedHeapTest, LargePiecesComeFromTheOrdinaryHeap) {
  PackedHeap heap;
  void* const large = heap.Take(PackedHeap::kLargest + 1);
  EXPECT_EQ(heap.ReservedBytes(), 0u);
  EXPECT_EQ(heap.TakenBytes(), 0u);
  heap.Give(large, PackedHeap::kLargest + 1);
  heap.Give(nullptr, 64);
}

TEST(PackedHeapTest, ThreadsTakingAndGivingAtOnceNeverShareAPiece) {
  PackedHeap heap;
  constexpr int kThreads = 4, kRounds = 2000, kHeld = 16;
  std::array<bool, kThreads> clean;
  clean.fill(true);
  {
    std::vector<std::jthread> threads;
    for (int number = 0; number < kThreads; ++number) {
      threads.emplace_back([&heap, &clean, number = static_cast<uint64_t>(number)] {
        std::vector<uint64_t*> held;
        for (int round = 0; round < kRounds; ++round) {
          auto* const piece = static_cast<uint64_t*>(heap.Take(48));
          for (int word = 0; word < 6; ++word) piece[word] = number;
          held.push_back(piece);
          if (held.size() < kHeld) continue;
          for (uint64_t* kept : held) {
            for (int word = 0; word < 6; ++word) clean[number] = clean[number] && kept[word] == number;
            heap.Give(kept, 48);
          }
          held.clear();
        }
        for (uint64_t* kept : held) heap.Give(kept, 48);
      });
    }
  }
  EXPECT_THAT(clean, Each(Eq(true)));
  EXPECT_EQ(heap.TakenBytes(), 0u);
}

TEST(PackedHeapTest, EachThreadCountsThePiecesItTook) {
  PackedHeap heap;
  const size_t before = PackedHeap::TakenOnThisThread();
  void* const small = heap.Take(100);
  void* const large = heap.Take(PackedHeap::kLargest * 2);  // the ordinary heap counts its own
  size_t elsewhere = 0;
  std::jthread([&] {
    const size_t start = PackedHeap::TakenOnThisThread();
    heap.Give(heap.Take(100), 100);
    elsewhere = PackedHeap::TakenOnThisThread() - start;
  }).join();
  EXPECT_EQ(PackedHeap::TakenOnThisThread() - before, 1u);
  EXPECT_EQ(elsewhere, 1u);
  heap.Give(small, 100);
  heap.Give(large, PackedHeap::kLargest * 2);
}

// A list that grows past half a block moves into pages of its own, and back when it is made small.
TEST(PackedHeapTest, AListKeepsItsValuesAsItGrowsIntoPagesOfItsOwnAndShrinks) {
  PackedList<uint32_t> list;
  constexpr uint32_t kCount = 3 * PackedHeap::kBlock / sizeof(uint32_t) + 5;
  for (uint32_t i = 0; i < kCount; ++i) list.push_back(i * 7);
  PackedList<uint32_t> copy = list;
  list.resize(10);
  list.shrink_to_fit();
  for (uint32_t i = 0; i < kCount; i += 4093) ASSERT_EQ(copy[i], i * 7) << i;
  EXPECT_EQ(copy.back(), (kCount - 1) * 7);
  EXPECT_EQ(list.back(), 63u);
  EXPECT_EQ(At(copy.data()) % PackedHeap::kGrain, 0u);
}

// A list begins a line at any size, as one in pages of its own does: entries laid out to fill whole lines
// then reach into no more of them.
TEST(PackedHeapTest, AListBeginsALineWhateverItsSize) {
  std::vector<PackedList<std::array<uint64_t, 3>>> lists;
  for (const size_t count : {1, 2, 5, 40, 1000, 9000, 30000, 50000}) lists.emplace_back(count);
  for (const auto& list : lists) EXPECT_EQ(At(list.data()) % PackedHeap::kLine, 0u) << list.size();
}

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define UNDER_ADDRESS_SANITIZER
#endif
#endif

struct Held : Component {
  int value = 7;
};

// Objects and components keep to the ordinary heap there, whose quarantine sees a use after the end.
TEST(PackedHeapTest, UnderAddressSanitizerAUseOfAComponentAfterItsObjectWentIsCaught) {
#ifndef UNDER_ADDRESS_SANITIZER
  GTEST_SKIP() << "only AddressSanitizer sees it";
#else
  Object& object = Object::Create("Doomed");
  const Held* const held = &object.AddComponent<Held>();
  object.Destroy();
  The<World>().Step(0.02f);
  EXPECT_DEATH(
      {
        const volatile int value = held->value;
        static_cast<void>(value);
      },
      "heap-use-after-free");
#endif
}

}  // namespace
}  // namespace hall

/*
 * Names the ring's slots and works out where the light stands and how far it must run.
 */
#include "games/wheels/zwbs/zwbs_lamps.h"

namespace hall::wheel {
namespace {

constexpr int kSlowMoves = 4;

}  // namespace

std::string ZwbsSlotName(int slot) {
  if (slot == kZwbsHole) return "Hole";
  if (slot == kZwbsDoor) return "Door";
  return slot >= 0 && slot < kZwbsSlots ? std::to_string(kZwbsRing[slot]) : std::string();
}

int ZwbsHeadSlot(int steps) {
  return (kZwbsSlots - (steps % kZwbsSlots + kZwbsSlots) % kZwbsSlots) % kZwbsSlots;
}

std::optional<LampStop> ZwbsStop(std::span<const int> ring, int steps, int id) {
  const int count = static_cast<int>(ring.size());
  if (count == 0) return std::nullopt;
  const int from = (steps % count + count) % count;
  const std::optional<int> slot = FindOnRing(ring, from, id, 2);
  if (!slot) return std::nullopt;
  // The head runs towards lower slots. From step 3 it stands on 23, so slot 14 takes 26 - 3 - 14 =
  // 9 moves; slot 24 gives -1, hence 25.
  int moves = count - from - *slot;
  while (moves <= 0) moves += count;
  if (moves < kSlowMoves) moves += count;
  return LampStop{*slot, moves};
}

}  // namespace hall::wheel

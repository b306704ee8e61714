/*
 * Pure functions that turn a draw's ids into what the lamp panel shows. The raw results are
 * filtered first, then the specials are taken out, and what remains, the stop ids, decides the
 * shape, the id to seek and the slots to mark. FksgShapeOf is the one place that classifies a
 * draw, and the target, the marked slots and the line light branch on its answer. A ring is passed
 * in as the ids its slots carry, so an index into it is a slot number, and nothing is kept between
 * calls.
 */
#include "games/wheels/fksg/fksg_lamps.h"

#include <algorithm>

#include "games/wheels/common/wheel_rules.h"
#include "ui/table/lamp_ring.h"

namespace hall::wheel {
namespace {

constexpr int kAllSpecials = 27;
constexpr int kAreaCount = 15;
constexpr int kRowLength = 4, kColumnLength = 3, kRowGap = 3;
constexpr int kSlowMoves = 4;

bool Holds(std::span<const int> ids, int id) { return std::ranges::find(ids, id) != ids.end(); }

std::vector<int> Sorted(std::span<const int> ids) {
  std::vector<int> sorted(ids.begin(), ids.end());
  std::ranges::sort(sorted);
  return sorted;
}

}  // namespace

// Repeated ids pass through and the order is kept; an id outside the table is dropped without a
// word.
std::vector<int> FksgDrawnIds(std::span<const int> results) {
  std::vector<int> ids;
  for (const int id : results) {
    if ((id >= 0 && id < kAreaCount) || IsWholeTable(id)) ids.push_back(id);
  }
  return ids;
}

std::optional<int> FksgPictureCode(std::span<const int> ids) {
  // The full set has to be tested before the loop, which would otherwise answer 4 for it. The
  // loop's order is the priority: a draw of 4, 9 and 2 gives 4.
  if (Holds(ids, 4) && Holds(ids, 9) && Holds(ids, 14)) return kAllSpecials;
  for (const int code : {4, 9, 14, kHouseTakesAll, kHousePaysAll}) {
    if (Holds(ids, code)) return code;
  }
  return std::nullopt;
}

std::vector<int> FksgStopIds(std::span<const int> ids) { return WithoutSpecials(ids); }

FksgShape FksgShapeOf(std::span<const int> stopIds) {
  // The house is looked for first, so 100 or -100 beside ordinary ids still makes a house result.
  if (std::ranges::any_of(stopIds, IsWholeTable)) return FksgShape::House;
  if (stopIds.empty()) return FksgShape::Nothing;
  if (stopIds.size() == 1) return FksgShape::Single;
  const std::vector<int> sorted = Sorted(stopIds);
  const auto steps = [&sorted](int gap) {
    for (size_t k = 1; k < sorted.size(); ++k) {
      if (sorted[k] != sorted[k - 1] + gap) return false;
    }
    return true;
  };
  const int first = sorted.front();
  // A row must begin at the row's first area: 5, 6, 7, 8 is one, while 6, 7, 8 falls through to
  // Other.
  if (sorted.size() == kRowLength && first % kAreasPerRow == 0 && steps(1)) return FksgShape::Row;
  if (sorted.size() == kColumnLength && first < kAreasPerRow && steps(kAreasPerRow)) return FksgShape::Column;
  return FksgShape::Other;
}

std::optional<int> FksgTargetId(std::span<const int> stopIds, int houseTarget) {
  switch (FksgShapeOf(stopIds)) {
    case FksgShape::House: return houseTarget;
    case FksgShape::Nothing: return std::nullopt;
    // The minimum always exists here, since an empty list has already answered Nothing.
    default: return *std::ranges::min_element(stopIds);
  }
}

std::optional<LampStop> FksgStop(std::span<const int> ring, int steps, int id) {
  const int count = static_cast<int>(ring.size());
  if (count == 0) return std::nullopt;
  // Adding count before the second remainder keeps the head in range for negative steps: -1 on 24
  // slots gives 23.
  const int head = (steps % count + count) % count;
  const std::optional<int> slot = FindOnRing(ring, head, id, 2);
  if (!slot) return std::nullopt;
  int moves = *slot - head;
  // A slot at or behind the head is reached by going round. With the head on 5 and the second 0 on
  // slot 0, -5 becomes 19 moves.
  if (moves < 1) moves += count;
  if (moves < kSlowMoves) moves += count;
  return LampStop{*slot, moves};
}

std::vector<int> FksgMarkedSlots(std::span<const int> ring, int slot, std::span<const int> stopIds) {
  const int count = static_cast<int>(ring.size());
  if (count == 0) return {};
  const auto round = [count](int k) { return (k % count + count) % count; };
  std::vector<int> marked;
  switch (FksgShapeOf(stopIds)) {
    case FksgShape::Single: marked = {round(slot)}; break;
    case FksgShape::Row:
      // On Fksg's ring a row's neighbours lie three slots apart: from slot 12 the marks are 12,
      // 15, 18, 21, carrying 0, 1, 2, 3. They come out in ascending id order, which the panel
      // relies on to pair them with its sorted ids.
      for (int k = 0; k < kRowLength; ++k) marked.push_back(round(slot + k * kRowGap));
      break;
    case FksgShape::Column:
      for (int k = 0; k < kColumnLength; ++k) marked.push_back(round(slot + k));
      break;
    case FksgShape::Other:
      for (const int id : Sorted(stopIds)) {
        if (const std::optional<int> found = FindOnRing(ring, slot, id)) marked.push_back(*found);
      }
      break;
    case FksgShape::House:
    case FksgShape::Nothing: break;
  }
  return marked;
}

int FksgLineLight(std::span<const int> stopIds) {
  if (FksgShapeOf(stopIds) != FksgShape::Single) return 0;
  const int id = stopIds.front();
  if (id <= 3) return 1;
  if (id <= 8) return 2;
  return -1;
}

}  // namespace hall::wheel

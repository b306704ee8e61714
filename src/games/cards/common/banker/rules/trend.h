// What the trend windows of the two-hand tables (red-black, dragon-tiger) show, worked out from the server's
// record alone: the counters, the share of the last rounds, the rounds paired with their hand types, the four
// roads and the ask-road preview, and where a road's cell lies in its frame. Results are 1 for the first hand
// (black, the dragon), 2 for the second (red, the tiger) and, where the table has one, 0 for a tie.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/math.h"
#include "games/cards/common/banker/rules/roads.h"

namespace hall::banker::trend {

inline constexpr int kFirst = 1, kSecond = 2, kTie = 0;
inline constexpr int kBigColumns = 31, kDerivedColumns = 30;

// The last `count` entries of `list` (all of them when it holds fewer), oldest first.
template <class T>
std::span<const T> Last(std::span<const T> list, std::size_t count) {
  return list.subspan(list.size() > count ? list.size() - count : 0);
}

// The record as far as the table can show it: results that are none of its codes (a tie where it has none)
// and hand types outside 1 to 7 are passed over.
struct Readable {
  std::vector<int> results, types;
};
Readable ReadableOf(std::span<const int> results, std::span<const int> types, bool ties);

struct Counts {
  int first = 0, second = 0, ties = 0;
};
Counts CountOf(std::span<const int> results);

// The share of the second hand among the rounds that a hand won, and both shares in whole percent (cut, so
// that the two may add up to 99); none when no hand won any of them.
struct Share {
  float second = 0.5f;
  int firstPercent = 0, secondPercent = 0;
};
std::optional<Share> ShareOf(std::span<const int> results);

// A round of the record with the hand type that won it.
struct TypedRound {
  int result = 0;
  int type = 0;
};
// The newest `count` hand types with the rounds they belong to: the record's types are those of its newest
// rounds, so both lists are paired from their newest ends.
std::vector<TypedRound> TypedRounds(std::span<const int> results, std::span<const int> types,
                                    std::size_t count);

// The four roads of a record: the big road (ties counted on its marks at a table with ties), kept to its
// frame's columns, and the three roads derived from it, each kept to theirs.
struct Roads {
  roads::Road big, eye, small, cockroach;
};
Roads RoadsOf(std::span<const int> results, bool ties);

// The codes that the three derived roads would take next if the next round went to the first hand; none
// when one of them would still be empty. Were it the second hand's, each code would be the other one.
std::optional<std::array<int, 3>> AskFirst(std::span<const int> results, bool ties);
inline int Other(int code) { return code == 1 ? 2 : 1; }

// Where a mark lies in its road's frame, from the top-left cell: the big road's cells are 18.8 by 19, the
// derived roads' 9.6 by 9.3. A mark keeps its own column, whatever lies beyond the frame's columns.
Vec2 BigCell(const roads::Mark& mark);
Vec2 DerivedCell(const roads::Mark& mark);

}  // namespace hall::banker::trend

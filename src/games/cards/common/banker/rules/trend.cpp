/*
 * Turns the server's result list into the figures and roads that the trend windows show. The big
 * road is built and trimmed to its frame first, and the derived roads are then read from that
 * trimmed road, so columns dropped there do not count in them. The ask preview takes the same path
 * with one more round added to a copy. Nothing is kept between calls.
 */
#include "games/cards/common/banker/rules/trend.h"

#include <algorithm>

namespace hall::banker::trend {
namespace {

constexpr float kBigPitchX = 18.8f, kBigPitchY = 19.0f, kDerivedPitchX = 9.6f, kDerivedPitchY = 9.3f;

roads::Road BigRoad(std::span<const int> results, bool ties) {
  roads::Road big = ties ? roads::MarksCountingTies(results, kTie) : roads::MarksOf(results);
  roads::PlaceKeeping(big, kBigColumns);
  return big;
}

roads::Road DerivedRoad(const roads::Road& big, int offset) {
  roads::Road road = roads::Derived(big, offset, roads::kTrendVerdicts);
  roads::PlaceKeeping(road, kDerivedColumns);
  return road;
}

}  // namespace

Readable ReadableOf(std::span<const int> results, std::span<const int> types, bool ties) {
  Readable readable;
  for (const int result : results) {
    if (result == kFirst || result == kSecond || (ties && result == kTie)) readable.results.push_back(result);
  }
  for (const int type : types) {
    if (type >= 1 && type <= 7) readable.types.push_back(type);
  }
  return readable;
}

Counts CountOf(std::span<const int> results) {
  Counts counts;
  for (const int result : results) {
    if (result == kFirst) ++counts.first;
    if (result == kSecond) ++counts.second;
    if (result == kTie) ++counts.ties;
  }
  return counts;
}

std::optional<Share> ShareOf(std::span<const int> results) {
  const Counts counts = CountOf(results);
  const int won = counts.first + counts.second;
  // Ties stay out of the divisor, so a list of ties only must stop here. Two first-hand wins, one
  // second-hand win and five ties give a share of 1/3, cut to 66 and 33 percent.
  if (won == 0) return std::nullopt;
  const float second = static_cast<float>(counts.second) / static_cast<float>(won);
  return Share{.second = second,
               .firstPercent = static_cast<int>((1.0f - second) * 100.0f),
               .secondPercent = static_cast<int>(second * 100.0f)};
}

std::vector<TypedRound> TypedRounds(std::span<const int> results, std::span<const int> types,
                                    std::size_t count) {
  // Taking the smallest of the three gives both spans one length. With five results, three types
  // and a count of 10, results 2 to 4 meet types 0 to 2.
  const std::size_t paired = std::min({count, results.size(), types.size()});
  const auto newestResults = Last(results, paired);
  const auto newestTypes = Last(types, paired);
  std::vector<TypedRound> rounds;
  rounds.reserve(paired);
  for (std::size_t i = 0; i < paired; ++i)
    rounds.push_back({.result = newestResults[i], .type = newestTypes[i]});
  return rounds;
}

Roads RoadsOf(std::span<const int> results, bool ties) {
  Roads roads{.big = BigRoad(results, ties)};
  roads.eye = DerivedRoad(roads.big, 1);
  roads.small = DerivedRoad(roads.big, 2);
  roads.cockroach = DerivedRoad(roads.big, 3);
  return roads;
}

std::optional<std::array<int, 3>> AskFirst(std::span<const int> results, bool ties) {
  std::vector<int> next(results.begin(), results.end());
  next.push_back(kFirst);
  const roads::Road big = BigRoad(next, ties);
  std::array<int, 3> codes{};
  for (int offset = 1; offset <= 3; ++offset) {
    // The road stays unplaced, since only its last mark's code is read.
    const roads::Road road = roads::Derived(big, offset, roads::kTrendVerdicts);
    if (road.empty()) return std::nullopt;
    codes[static_cast<std::size_t>(offset - 1)] = road.back().code;
  }
  return codes;
}

Vec2 BigCell(const roads::Mark& mark) {
  // Rows count downwards while y falls, so column 2, row 3 lies at (18.8, -38).
  return {static_cast<float>(mark.column - 1) * kBigPitchX, static_cast<float>(1 - mark.row) * kBigPitchY};
}

Vec2 DerivedCell(const roads::Mark& mark) {
  return {static_cast<float>(mark.column - 1) * kDerivedPitchX,
          static_cast<float>(1 - mark.row) * kDerivedPitchY};
}

}  // namespace hall::banker::trend

#include "games/cards/common/banker/rules/trend.h"

#include <gtest/gtest.h>

#include <vector>

namespace hall::banker::trend {
namespace {

std::vector<int> Results(int seconds, int total) {
  std::vector<int> results(static_cast<std::size_t>(total), kFirst);
  for (int i = 0; i < seconds; ++i) results[static_cast<std::size_t>(i * 3 % total)] = kSecond;
  return results;
}

TEST(Trend, SharesAreCutToWholePercentAndTiesDoNotCount) {
  const std::vector<int> twelve = Results(12, 20);
  ASSERT_EQ(CountOf(twelve).second, 12);
  const auto share = ShareOf(twelve);
  ASSERT_TRUE(share);
  EXPECT_FLOAT_EQ(share->second, 0.6f);
  EXPECT_EQ(share->secondPercent, 60);
  EXPECT_EQ(share->firstPercent, 39);  // 40 cut in single precision: the two add up to 99
  const auto seven = ShareOf(Results(7, 20));
  EXPECT_EQ(seven->secondPercent, 35);
  EXPECT_EQ(seven->firstPercent, 65);

  const std::vector<int> withTies = {kTie, kFirst, kTie, kSecond, kSecond, kTie};
  EXPECT_EQ(CountOf(withTies).ties, 3);
  EXPECT_EQ(ShareOf(withTies)->secondPercent, 66);
  EXPECT_FALSE(ShareOf(std::vector<int>{kTie, kTie, kTie}));
  EXPECT_FALSE(ShareOf(std::vector<int>{}));
}

TEST(Trend, WhatNoTableShowsIsPassedOver) {
  const std::vector<int> results = {1, 0, 2, 7, -2147483647, 2, 0};
  const std::vector<int> types = {0, 1, 7, 8, -3, 6};
  const Readable red_black = ReadableOf(results, types, false);
  EXPECT_EQ(red_black.results, (std::vector<int>{1, 2, 2}));
  EXPECT_EQ(red_black.types, (std::vector<int>{1, 7, 6}));
  EXPECT_EQ(ReadableOf(results, types, true).results, (std::vector<int>{1, 0, 2, 2, 0}));
}

TEST(Trend, HandTypesPairWithTheirOwnRoundsFromTheNewestEnd) {
  std::vector<int> results(20);
  for (int i = 0; i < 20; ++i) results[static_cast<std::size_t>(i)] = i;  // a round's number as its result
  const std::vector<int> types = {1, 2, 3, 4, 5, 6, 2};
  const auto strip = TypedRounds(results, types, 7);
  ASSERT_EQ(strip.size(), 7u);
  EXPECT_EQ(strip.front().result, 13);  // the oldest of the seven types goes with the 14th of the 20 rounds
  EXPECT_EQ(strip.front().type, 1);
  EXPECT_EQ(strip.back().result, 19);
  EXPECT_EQ(strip.back().type, 2);
  // Fewer rounds than types: only the rounds the record has.
  const auto few = TypedRounds(std::vector<int>{kFirst, kSecond}, types, 20);
  ASSERT_EQ(few.size(), 2u);
  EXPECT_EQ(few[0].type, 6);
  EXPECT_EQ(few[1].result, kSecond);
  EXPECT_TRUE(TypedRounds(results, std::vector<int>{}, 20).empty());
}

TEST(Trend, TheRoadsOfATableWithTies) {
  const Roads tied = RoadsOf(std::vector<int>{kTie, kFirst, kTie, kSecond, kTie}, true);
  ASSERT_EQ(tied.big.size(), 2u);
  EXPECT_EQ(tied.big[0], (roads::Mark{.code = kFirst, .ties = 2, .column = 1, .row = 1}));
  EXPECT_EQ(tied.big[1], (roads::Mark{.code = kSecond, .ties = 1, .column = 2, .row = 1}));
  EXPECT_TRUE(tied.eye.empty() && tied.small.empty() && tied.cockroach.empty());
  const Roads ties = RoadsOf(std::vector<int>{kTie, kTie, kTie}, true);
  ASSERT_EQ(ties.big.size(), 1u);
  EXPECT_EQ(ties.big[0].code, kTie);
  EXPECT_EQ(ties.big[0].ties, 3);

  // Red-black's record has no ties: each result is a mark, and the derived roads are laid out too.
  const std::vector<int> record = {1, 1, 2, 2, 2, 1, 1, 1, 2, 2, 2, 2, 1};
  const Roads roads = RoadsOf(record, false);
  EXPECT_EQ(roads.big.size(), record.size());
  std::vector<int> eye;
  for (const roads::Mark& mark : roads.eye) eye.push_back(mark.code);
  EXPECT_EQ(eye, (std::vector<int>{2, 1, 1, 2, 2, 2, 2, 2, 1, 1}));
  EXPECT_EQ(roads.eye.front().column, 1);
  EXPECT_EQ(roads.eye.front().row, 1);
}

TEST(Trend, AskingForTheFirstHandNext) {
  // The last column of one would grow to two, as the columns one, two and three back all reach row two.
  const std::vector<int> record = {1, 1, 2, 2, 2, 1, 1, 1, 2, 2, 2, 2, 1};
  EXPECT_EQ(AskFirst(record, false), (std::array<int, 3>{2, 2, 2}));
  EXPECT_EQ(Other(2), 1);
  EXPECT_EQ(Other(1), 2);
  // The cockroach road would start only at (4, 2) or (5, 1): not yet.
  EXPECT_FALSE(AskFirst(std::vector<int>{1, 2}, false));
  EXPECT_FALSE(AskFirst(std::vector<int>{}, true));
}

TEST(Trend, CellsLieOnTheirOwnColumns) {
  const Vec2 big = BigCell({.column = 3, .row = 2});
  EXPECT_FLOAT_EQ(big.x, 37.6f);
  EXPECT_FLOAT_EQ(big.y, -19.0f);
  const Vec2 derived = DerivedCell({.column = 30, .row = 6});
  EXPECT_FLOAT_EQ(derived.x, 278.4f);
  EXPECT_FLOAT_EQ(derived.y, -46.5f);
  // A tail beyond the kept columns stays right of them, never over the first column.
  EXPECT_FLOAT_EQ(BigCell({.column = 32, .row = 6}).x, 31 * 18.8f);
}

}  // namespace
}  // namespace hall::banker::trend

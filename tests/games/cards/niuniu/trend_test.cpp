#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "games/cards/niuniu/niuniu_trend.h"

namespace hall::niuniu {
namespace {

using Places = std::vector<std::optional<int>>;

TEST(NiuniuTrend, TheStripShowsTheNewestFive) {
  const std::pair<int, int> firsts[] = {{0, 0}, {3, 0}, {5, 0}, {6, 1}, {10, 5}};
  for (const auto& [count, first] : firsts) EXPECT_EQ(FirstShown(count, 5), first) << count;
  const std::vector<int> row{2, 3, 3};
  EXPECT_EQ(TrendRow(row, 3, 0, 5), (Places{2, 3, 3, std::nullopt, std::nullopt}));
  const std::vector<int> full{2, 2, 3, 3, 2, 3};
  EXPECT_EQ(TrendRow(full, 6, FirstShown(6, 5), 5), (Places{2, 3, 3, 2, 3}));
}

// Places are counted on the first area's record; a shorter row shows nothing past its own end, and a longer
// one nothing past the count; what is not a result shows nothing.
TEST(NiuniuTrend, EachRowIsReadAsFarAsItGoes) {
  const std::vector<int> shorter{3, 2};
  EXPECT_EQ(TrendRow(shorter, 4, 0, 5), (Places{3, 2, std::nullopt, std::nullopt, std::nullopt}));
  const std::vector<int> longer{2, 2, 2, 3};
  EXPECT_EQ(TrendRow(longer, 2, 0, 3), (Places{2, 2, std::nullopt}));
  EXPECT_EQ(TrendRow({}, 0, 0, 2), (Places{std::nullopt, std::nullopt}));
  const std::vector<int> strange{0, 2, 7, 3};
  EXPECT_EQ(TrendRow(strange, 4, 0, 4), (Places{std::nullopt, 2, std::nullopt, 3}));
}

}  // namespace
}  // namespace hall::niuniu

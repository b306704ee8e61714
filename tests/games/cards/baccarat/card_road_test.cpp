/*
 * Feeds lists of result codes to the road to check which rounds it keeps and counts, and checks
 * that the camera places of model views stay distinct while taken and are reused once freed.
 */
#include <gtest/gtest.h>

#include "engine/scene/object.h"
#include "games/cards/baccarat/card_road.h"
#include "games/cards/baccarat/model_show.h"

namespace hall {
namespace {

TEST(DeskRoadTest, KeepsTheLastRoundsInWholeColumnsAndCountsNoPairs) {
  CardRoad& road = Object::Create("DeskRoad").AddComponent<CardRoad>();
  const auto rounds = [](int count) {
    std::vector<int> codes;
    for (int k = 1; k <= count; ++k) {
      // The pair code goes before its round's result and must not count as a round of its own.
      if (k % 10 == 0) codes.push_back(4);
      codes.push_back(k % 2 == 0 ? 1 : 2);
    }
    return codes;
  };
  std::vector<int> codes = rounds(66);
  road.UpdateRoadInfo(&codes);
  // Rounds are dropped six at a time until at most 60 remain: 66 leaves 60, but 61 leaves 55.
  ASSERT_EQ(road.rounds().size(), 60u);
  EXPECT_EQ(road.rounds().front(), std::vector<int>{2});  // round 7
  // The win counts still include the dropped rounds.
  EXPECT_EQ(road.bankwins + road.playerwins, 66);
  codes = rounds(61);
  road.UpdateRoadInfo(&codes);
  EXPECT_EQ(road.rounds().size(), 55u);
  EXPECT_EQ(road.rounds()[3], (std::vector<int>{4, 1}));  // round 10, with its pair
  road.UpdateRoadInfo(nullptr);
  EXPECT_TRUE(road.rounds().empty());
  EXPECT_EQ(road.bankwins, 0);
}

TEST(ModelViewTest, TwoLiveViewsNeverShareACameraPlace) {
  const int first = baccarat::TakeModelPlace(), second = baccarat::TakeModelPlace();
  EXPECT_NE(first, second);
  baccarat::FreeModelPlace(first);
  EXPECT_EQ(baccarat::TakeModelPlace(), first);
  EXPECT_NE(baccarat::TakeModelPlace(), second);
}

}  // namespace
}  // namespace hall

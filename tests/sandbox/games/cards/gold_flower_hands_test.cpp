#include "sandbox/games/cards/gold_flower/gold_flower_hands.h"

#include <gtest/gtest.h>

#include <set>

namespace hall::sandbox {
namespace {

TEST(GoldFlowerHands, RanksFromBestToWorst) {
  // Each hand beats the next; ids 1-13 are one suit, 14-26 the next.
  const std::vector<GoldFlowerHand> ladder = {
      {1, 14, 27},   // three aces
      {2, 15, 28},   // three twos
      {12, 13, 1},   // queen-king-ace of one suit
      {1, 2, 3},     // ace-two-three of one suit, the lowest straight flush
      {1, 13, 4},    // a flush with ace and king
      {1, 13, 3},    // a lower odd card
      {12, 26, 40},  // queen-king-ace
      {11, 12, 26},  // jack-queen-king
      {1, 15, 29},   // ace-two-three, the lowest straight
      {1, 14, 5},    // a pair of aces
      {13, 26, 12},  // a pair of kings, queen
      {13, 26, 11},  // a pair of kings, jack
      {1, 26, 11},   // ace, king, jack
      {13, 14, 15},  // king-ace-two is no straight
      {2, 16, 35},   // two, three, nine
  };
  for (size_t i = 0; i + 1 < ladder.size(); ++i) {
    EXPECT_TRUE(GoldFlowerWins(ladder[i], ladder[i + 1])) << i;
    EXPECT_FALSE(GoldFlowerWins(ladder[i + 1], ladder[i])) << i;
  }
  // Suits never rank: the asker loses a tie.
  EXPECT_FALSE(GoldFlowerWins(GoldFlowerHand{1, 15, 29}, GoldFlowerHand{14, 28, 42}));
  EXPECT_FALSE(GoldFlowerWins(GoldFlowerHand{14, 28, 42}, GoldFlowerHand{1, 15, 29}));
}

TEST(GoldFlowerHands, DealsStackedHandsAndNoCardTwice) {
  Random chance(7);
  const std::vector<std::vector<int>> stacked = {{}, {1, 14, 27}, {}};
  const auto hands = DealGoldFlower(chance, 5, stacked);
  ASSERT_EQ(hands.size(), 5u);
  EXPECT_EQ(hands[1], (GoldFlowerHand{1, 14, 27}));
  std::set<int> seen;
  for (const auto& hand : hands) {
    for (const int card : hand) {
      EXPECT_TRUE(card >= 1 && card <= 52);
      EXPECT_TRUE(seen.insert(card).second) << card;
    }
  }
  Random again(7);
  EXPECT_EQ(DealGoldFlower(again, 5, stacked), hands);  // the seed decides
}

}  // namespace
}  // namespace hall::sandbox

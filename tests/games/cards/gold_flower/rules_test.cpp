#include <gtest/gtest.h>

#include <vector>

#include "games/cards/gold_flower/rules.h"

namespace hall::gold_flower {
namespace {

TEST(GoldFlowerRules, ValueAndSuit) {
  EXPECT_EQ(CardValue(1), 1);    // ace
  EXPECT_EQ(CardValue(13), 0);   // king
  EXPECT_EQ(CardValue(24), 11);  // jack
  EXPECT_EQ(CardSuit(13), 0);
  EXPECT_EQ(CardSuit(14), 1);
  EXPECT_EQ(CardSuit(52), 3);
}

TEST(GoldFlowerRules, HandTypes) {
  struct Case {
    std::vector<int> cards;
    HandType type;
  };
  const Case cases[] = {
      {{1, 2, 3}, HandType::StraightFlush},     // ace-two-three of one suit
      {{11, 12, 13}, HandType::StraightFlush},  // jack-queen-king of one suit
      {{13, 1, 12}, HandType::StraightFlush},   // queen-king-ace of one suit, in any order
      {{13, 1, 2}, HandType::Flush},            // king-ace-two of one suit is no run
      {{3, 7, 9}, HandType::Flush},
      {{13, 14, 15}, HandType::HighCard},  // king, then ace and two of another suit
      {{13, 27, 41}, HandType::HighCard},
      {{1, 25, 39}, HandType::Straight},  // ace, queen, king
      {{11, 25, 39}, HandType::Straight},
      {{2, 16, 30}, HandType::Straight},
      {{1, 15, 29}, HandType::Straight},  // ace-two-three
      {{5, 18, 31}, HandType::ThreeOfAKind},
      {{5, 18, 9}, HandType::Pair},
      {{13, 26, 1}, HandType::Pair},  // two kings
      {{2, 17, 35}, HandType::HighCard},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HandTypeOf(c.cards), c.type) << c.cards[0] << " " << c.cards[1] << " " << c.cards[2];
  }
}

TEST(GoldFlowerRules, DisplayOrderIsHighestRankFirst) {
  EXPECT_EQ(DisplayOrder(std::vector{5, 14, 26}), (std::vector{14, 26, 5}));  // ace, king, five
  EXPECT_EQ(DisplayOrder(std::vector{5, 9, 18}), (std::vector{9, 18, 5}));    // nine, then the higher five
  EXPECT_EQ(DisplayOrder(std::vector{12, 11, 2}), (std::vector{12, 11, 2}));
}

TEST(GoldFlowerRules, ScreenPositionPutsTheOwnSeatFirst) {
  EXPECT_EQ(ScreenPosition(3, 3), 0);
  EXPECT_EQ(ScreenPosition(4, 3), 1);
  EXPECT_EQ(ScreenPosition(0, 3), 2);
  EXPECT_EQ(ScreenPosition(2, 3), 4);
}

TEST(GoldFlowerRules, RaiseFollowAndTheirChecks) {
  const int64_t plain[] = {2000, 5000, 10000, 20000}, looked[] = {4000, 10000, 20000, 40000};
  for (int chip = 0; chip < 4; ++chip) {
    EXPECT_EQ(RaiseAmount(chip, 1, false), plain[chip]);
    EXPECT_EQ(RaiseAmount(chip, 1, true), looked[chip]);
  }
  EXPECT_EQ(FollowAmount(5, false), 5000);
  EXPECT_EQ(FollowAmount(5, true), 10000);
  EXPECT_FALSE(Affords(9999, RaiseAmount(2, 1, false)));
  EXPECT_TRUE(Affords(10000, RaiseAmount(2, 1, false)));
  EXPECT_TRUE(MustCompare(19999, 1, false));
  EXPECT_FALSE(MustCompare(20000, 1, false));
  EXPECT_TRUE(MustCompare(39999, 1, true));
  // A cell score that once overflowed: the amount is right and does not fit the wire.
  EXPECT_EQ(RaiseAmount(3, 53688, true), int64_t{53688} * 40 * 1000);
  EXPECT_FALSE(FitsWire(RaiseAmount(3, 53688, true)));
  EXPECT_TRUE(FitsWire(RaiseAmount(3, 53687, false)));
  EXPECT_FALSE(FitsWire(-1));
}

TEST(GoldFlowerRules, AllIn) {
  const SeatStake three[] = {{30000, false}, {50000, true}, {100000, true}};
  EXPECT_EQ(AllInAmount(three, 0, true), 50000);
  EXPECT_EQ(AllInAmount(three, 0, false), 25000);
  EXPECT_EQ(AnnouncedAllIn(60000, true), 30000);
  EXPECT_EQ(AllInAmount(three, AnnouncedAllIn(60000, true), false), 30000);
  EXPECT_EQ(AllInAmount(three, AnnouncedAllIn(60000, true), true), 60000);
  // Rich players: capped at what the wire carries, never negative.
  const SeatStake rich[] = {{int64_t{3'000'000'000}, false}, {int64_t{9'000'000'000}, false}};
  EXPECT_EQ(AllInAmount(rich, 0, false), kWireMax);
  EXPECT_EQ(AllInAmount(rich, 0, true), kWireMax - 1);
}

TEST(GoldFlowerRules, RaiseChipLockGrows) {
  // Cell score 1, nobody looked: 2, 5, 10 and 20 chips lock one to four chips.
  EXPECT_EQ(LockCount(1000, false, false, 1, 0), 0);
  EXPECT_EQ(LockCount(2000, false, false, 1, 0), 1);
  EXPECT_EQ(LockCount(9000, false, false, 1, 0), 2);
  EXPECT_EQ(LockCount(20000, false, false, 1, 0), 4);
  EXPECT_EQ(LockCount(4000, false, false, 1, 3), 3);  // it only grows
  EXPECT_EQ(LockCount(10000, true, false, 1, 0), 2);  // a looked adder's 10 counts as 5
  EXPECT_EQ(LockCount(10000, false, true, 1, 0), 3);  // the own look doubles the stake and the chips
}

TEST(GoldFlowerRules, ChipFlight) {
  EXPECT_EQ(ChipFlight(21000, 10), (std::vector<FlyingChip>{{"20", 20}, {"1", 1}}));
  EXPECT_EQ(ChipFlight(21001, 10), (std::vector<FlyingChip>{{"2", 20}, {"1", 1}}));
  EXPECT_EQ(ChipFlight(250000, 1), std::vector<FlyingChip>(10, {"20", 20}));
  EXPECT_EQ(ChipFlight(38000, 1),
            (std::vector<FlyingChip>{{"20", 20}, {"10", 10}, {"5", 5}, {"2", 2}, {"1", 1}}));
  EXPECT_EQ(ChipFlight(0, 1).size(), 0u);
  EXPECT_EQ(ChipFlight(int64_t{1999} * 1000, 1000).size(), 10u);  // singles are capped
}

}  // namespace
}  // namespace hall::gold_flower

/*
 * Checks the rules of SeaKing that show in plain values: held catches and their sums, the buff
 * tags, the strokes of wide lightning, the places of big tips and the names a bundle may have.
 * Catch builds the pushes that the catch cases hold or add up. The tip cases build on one another:
 * a place is a distance from the seat's edge with a sign, a lift is added to that distance, and a
 * short limit shrinks the steps between tips.
 */
#include <gtest/gtest.h>

#include "engine/base/random.h"
#include "games/fishing/common/buffs/held_catches.h"
#include "games/fishing/common/room/setup.h"
#include "games/fishing/seaking/game.h"
#include "games/fishing/seaking/window.h"
#include "tests/support/text_format.h"

namespace hall {
namespace {

// The chips text is pasted into the message as it stands, so it must be valid text format for the
// push's own fields; the player is 1 in each.
pb::CatchFish_RemoveFishRes Catch(int tag, std::string_view chips) {
  return ParseText<pb::CatchFish_RemoveFishRes>(fmt::format("iPlayerID: 1 tag: {} {}", tag, chips));
}

TEST(HeldCatches, EachIsReleasedByItsOwnTicketInWhateverOrder) {
  HeldCatches held;
  const int first = held.Hold(Catch(4, "listCatch { fishGID: 1 }"));
  const int second = held.Hold(Catch(3, "listCatch { fishGID: 2 }"));
  const int third = held.Hold(Catch(5, "listCatch { fishGID: 3 }"));
  // Taking the middle one first shows that the ticket picks the catch, not its place in the queue.
  EXPECT_EQ(held.Release(second)->tag(), 3);
  EXPECT_FALSE(held.Release(second)) << "once only";
  const auto rest = held.ReleaseAll();
  ASSERT_EQ(rest.size(), 2u);
  EXPECT_EQ(rest[0].tag(), 4) << "the oldest first";
  EXPECT_FALSE(held.IsHeld(first) || held.IsHeld(third));
}

TEST(HeldCatches, TheSumSkipsWhatCannotBeAdded) {
  // The -5 is left out, not subtracted: 300 + 200 = 500, where a plain sum would give 495.
  EXPECT_EQ(
      SumOfChips(Catch(4, "listCatch { getChip: 300 } listCatch { getChip: -5 } listCatch { getChip: 200 }")),
      500);
  // The first prize is already the largest int64, so adding 10 would overflow; the sum stays where
  // it was.
  EXPECT_EQ(SumOfChips(Catch(4, "listCatch { getChip: 9223372036854775807 } listCatch { getChip: 10 }")),
            9223372036854775807);
}

TEST(HeldCatches, WhichTagsFreezeAndStrike) {
  const Lineage& rules = SeaKingGame::Rules();
  EXPECT_EQ(std::vector({rules.IsBuff(0), rules.IsBuff(1), rules.IsBuff(8), rules.IsBuff(9)}),
            std::vector({false, true, true, false}));
  EXPECT_FALSE(rules.Rule(1).stops);
  EXPECT_TRUE(rules.Rule(6).stops && !rules.Rule(6).gathers && rules.Rule(4).gathers);
  EXPECT_EQ(rules.Rule(6).tipTag, 6);
  EXPECT_TRUE(rules.Strikes(3) && rules.Strikes(5) && !rules.Strikes(4));
  EXPECT_TRUE(rules.IsLasting(1) && rules.IsLasting(6) && !rules.IsLasting(2));
}

TEST(WideLightning, SixLinesFromEachOfTwentyOnePointsToPointsOfTheSea) {
  Random chance(3);
  const std::vector<Stroke> strokes = WideLightning(chance);
  ASSERT_EQ(strokes.size(), 126u);
  // Strokes are grouped by their starting point, six to a point, so index 6 opens the second
  // point, 310 higher at the same x. The first and last points are opposite corners around (667,
  // 375).
  EXPECT_EQ(strokes.front().from, Vec2(667 - 810, 375 - 310));
  EXPECT_EQ(strokes[6].from, Vec2(667 - 810, 375));
  EXPECT_EQ(strokes.back().from, Vec2(667 + 810, 375 + 310));
  for (const Stroke& stroke : strokes) {
    // The starts may lie outside the sea, as x = 667 - 810 = -143 does, but the ends may not.
    EXPECT_TRUE(stroke.to.x >= 0 && stroke.to.x <= 1333 && stroke.to.y >= 0 && stroke.to.y <= 749);
  }
}

TEST(BigTips, StackAwayFromTheirSeatsEdge) {
  // The first tip lies 74 from the edge and each further one 197 on: 74 + 2 * 197 = 468. Seats 0
  // and 3 stack upwards, seats 1 and 2 downwards with the sign turned.
  EXPECT_EQ(BigTipPlace(0, 0), Vec2(0, 74));
  EXPECT_EQ(BigTipPlace(3, 2), Vec2(0, 468));
  EXPECT_EQ(BigTipPlace(1, 1), Vec2(0, -271));
  EXPECT_EQ(BigTipPlace(2, 0), Vec2(0, -74));
}

// While "You are here" shows, the first tip goes clear of it, and the rest stack on from there.
TEST(BigTips, StartAboveYouAreHereWhileItShows) {
  const float lift = LiftClearOfIsme(110 + 74);
  // The clear height is 255 here: 184 + 71, and 110 + 145 below; 300 is past it and needs no lift.
  EXPECT_EQ(lift, 71);
  EXPECT_EQ(BigTipPlace(0, 1, lift), Vec2(0, 74 + 197 + 71));
  EXPECT_EQ(BigTipPlace(1, 0, lift), Vec2(0, -74 - 71));
  // Tips that all lie at their anchor go up as far; one already clear stays.
  EXPECT_EQ(LiftClearOfIsme(110), 145);
  EXPECT_EQ(LiftClearOfIsme(300), 0);
}

// A stack keeps its steps while it has room; short of room it draws closer, no closer than a step of 100, and
// the tips that find no room even then lie on the highest place it has.
TEST(BigTips, DrawCloserWhereTheStackHasNoRoom) {
  struct Case {
    int count;
    float lift, limit;
    std::vector<float> distances;
  };
  // With room to 374, three tips share (374 - 74) / 2 = 150 a step. With room to 200 the share
  // would be 63, so the step stays 100 and the third is held at 200. The first tip keeps its
  // distance even when the limit is below it.
  const Case cases[] = {
      {3, 0, 1000, {74, 271, 468}}, {1, 0, 10, {74}},
      {3, 0, 374, {74, 224, 374}},  {4, 71, 445, {145, 245, 345, 445}},
      {3, 0, 200, {74, 174, 200}},  {2, 0, 50, {74, 74}},
  };
  for (const Case& stack : cases) {
    SCOPED_TRACE(testing::Message() << stack.count << " tips, room to " << stack.limit);
    std::vector<float> distances;
    for (int k = 0; k < stack.count; ++k)
      distances.push_back(BigTipDistance(k, stack.count, stack.lift, stack.limit));
    EXPECT_EQ(distances, stack.distances);
  }
}

TEST(BundleNames, AreRefusedWhenAbsoluteOrClimbing) {
  // Two dots are refused only as a whole part of the path, so "a..b" passes and "x/.." does not.
  for (const char* name : {"tip_Shark", "Coins/Coins3", "a..b", "SeaKing2Bg_1"})
    EXPECT_TRUE(IsBundleName(name)) << name;
  for (const char* name : {"", "/etc/passwd", "\\share", "../Lobby", "tips/../../x", "C:evil", "x/.."}) {
    EXPECT_FALSE(IsBundleName(name)) << name;
  }
}

}  // namespace
}  // namespace hall

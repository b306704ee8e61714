/*
 * Checks the made-up lucky wheel wins: the roll sets the prize, chance picks among the wheels
 * allowed for it, and the time follows the records already known.
 */
#include "lobby/mainpage/invented_wins.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/base/random.h"
#include "protocol/lobby/lucky_wheel.pb.h"

namespace hall {
namespace {

TEST(InventedWins, EachRollHasItsPrizeAndWheelsAndOnlyLargePrizesAreBigWins) {
  // Many rolls sit at the edge of a band: 77 still wins 399 and is big, 78 wins 199 and is not.
  const struct {
    int roll, prize;
    std::set<int> wheels;
    bool big;
  } kCases[] = {{1, 1699, {2}, true},        {6, 1299, {2}, true},    {7, 699, {2}, true},
                {77, 399, {1, 2}, true},     {78, 199, {1}, false},   {178, 69, {0, 2}, false},
                {477, 19, {0, 1, 2}, false}, {478, 9, {0, 1}, false}, {1000, 9, {0}, false}};
  Random chance(1);
  for (const auto& test : kCases) {
    std::set<int> wheels;
    // Enough runs for every allowed wheel to turn up; the fixed seed makes the outcome repeatable.
    for (int run = 0; run < 200; ++run) {
      const pb::PushRecordSTC push = InventWin(test.roll, "Ada", {}, 5000, chance);
      ASSERT_EQ(push.ialluserrecord().ireward(), test.prize) << test.roll;
      ASSERT_EQ(push.iuserrecord().ireward(), test.big ? test.prize : 0) << test.roll;
      ASSERT_EQ(push.iuserrecord().itime(), test.big ? 5020 : 0) << test.roll;
      wheels.insert(push.ialluserrecord().iturntype());
    }
    EXPECT_EQ(wheels, test.wheels) << test.roll;
  }
}

TEST(InventedWins, FollowTheNewestRecordAndCutLongNames) {
  Random chance(1);
  for (const auto [count, step] : {std::pair(5, 15), std::pair(19, 1), std::pair(20, 1)}) {
    std::vector<pb::AllUserRecord> known(count);
    // The newest record is neither first nor last. Five records put the win at 915, 19 or 20 at
    // 901.
    known[2].set_itime(900);
    const pb::AllUserRecord win =
        InventWin(500, "一二三四五六七八九十", known, 5000, chance).ialluserrecord();
    EXPECT_EQ(win.itime(), 900 + step);
    // The cut counts characters, not bytes.
    EXPECT_EQ(win.iusername(), "一二三四五六七八");
  }
}

}  // namespace
}  // namespace hall

#include "sandbox/games/arcade/lhdb/lhdb_room.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "games/arcade/lhdb/lhdb_rules.h"

namespace hall::sandbox {
namespace {

// The round replayed as the client replays it: every match names gems that are on the board, of its kind and
// joined, every emptied cell is filled from a waiting row, and the step's last entry says it ends.
void Replay(const pb::LhdbGameStartS2C& reply, int level) {
  const int side = lhdb::Side(level);
  ASSERT_EQ(reply.result_size(), side * side);
  ASSERT_EQ(reply.otherresult_size() % side, 0);
  std::map<int, int> ids, kinds;
  std::set<int> occupied;
  int key = 0;
  for (const auto* list : {&reply.result(), &reply.otherresult()}) {
    for (const pb::LhdbResultData& gem : *list) {
      ids[key] = gem.iid();
      kinds[key] = gem.data();
      occupied.insert(key++);
    }
  }
  const int rows = key / side;
  const std::vector<pb::LhdbWinData> entries(reply.winresult().begin(), reply.winresult().end());
  if (!entries.empty()) EXPECT_TRUE(entries.back().ireset());
  for (const std::vector<int>& step : lhdb::CascadeSteps(entries)) {
    for (const int index : step) {
      const pb::LhdbWinData& entry = entries[static_cast<size_t>(index)];
      const std::vector<int> matched(entry.continuty().begin(), entry.continuty().end());
      const std::vector<int> keys = lhdb::MatchKeys(ids, matched);
      ASSERT_EQ(keys.size(), matched.size());
      for (const int at : keys) {
        EXPECT_LT(at, side * side);
        EXPECT_EQ(kinds[at], entry.element());
        ids.erase(at);
        kinds.erase(at);
        occupied.erase(at);
      }
      if (entry.element() == lhdb::kDrillGem) {
        EXPECT_EQ(keys.size(), 1u);
        EXPECT_LT(keys.front(), side);
        EXPECT_EQ(entry.win(), 0);
      } else {
        EXPECT_GE(keys.size(), static_cast<size_t>(lhdb::kMatchLeast));
        EXPECT_GT(entry.win(), 0);
      }
    }
    const lhdb::Refill plan = lhdb::PlanRefill(occupied, side, rows);
    lhdb::Apply(ids, plan.falls);
    lhdb::Apply(kinds, plan.falls);
    for (const auto& fills : plan.fills) {
      lhdb::Apply(ids, fills);
      lhdb::Apply(kinds, fills);
    }
    for (int cell = 0; cell < side * side; ++cell) ASSERT_TRUE(occupied.contains(cell)) << cell;
  }
}

TEST(LhdbRoomTest, RoundsFromTheBagReplayOnTheClientsBoard) {
  Random chance(7);
  int cascades = 0, drills = 0;
  for (int round = 0; round < 300; ++round) {
    const int level = 1 + round % 3;
    const LhdbRoom::Round played = LhdbRoom::PlayRound(chance, level, 5000, {});
    SCOPED_TRACE(round);
    Replay(played.reply, level);
    int64_t win = 0;
    for (const pb::LhdbWinData& entry : played.reply.winresult()) win += entry.win();
    EXPECT_EQ(win, played.win);
    cascades += lhdb::CascadeSteps(std::vector<pb::LhdbWinData>(played.reply.winresult().begin(),
                                                                played.reply.winresult().end()))
                    .size() > 1;
    drills += played.drills;
  }
  EXPECT_GT(cascades, 20);
  EXPECT_GT(drills, 30);
}

TEST(LhdbRoomTest, ALaidBoardPlaysAsLaid) {
  Random chance(3);
  // No four of a kind touch and no drill gem lies low: nothing matches, and no waiting row is sent.
  const std::vector<int> still = {1, 2, 1, 2, 3, 4, 3, 4, 1, 2, 1, 2, 3, 4, 3, 4};
  const LhdbRoom::Round none = LhdbRoom::PlayRound(chance, 1, 1000, still);
  EXPECT_EQ(none.reply.winresult_size(), 0);
  EXPECT_EQ(none.reply.otherresult_size(), 0);
  EXPECT_EQ(none.reply.result(5).data(), 4);
  // The bottom row of fives and a drill gem on it: one match and one drill in the first step.
  const std::vector<int> low = {5, 5, 5, 5, 16, 1, 2, 3, 1, 2, 3, 4, 3, 4, 1, 2};
  const LhdbRoom::Round first = LhdbRoom::PlayRound(chance, 1, 1000, low);
  ASSERT_GE(first.reply.winresult_size(), 1);
  const pb::LhdbWinData& match = first.reply.winresult(0);
  EXPECT_EQ(match.element(), 5);
  EXPECT_EQ(std::vector<int>(match.continuty().begin(), match.continuty().end()), (std::vector{1, 2, 3, 4}));
  EXPECT_EQ(match.win(), 1000);
  EXPECT_TRUE(match.ireset());
  Replay(first.reply, 1);
}

}  // namespace
}  // namespace hall::sandbox

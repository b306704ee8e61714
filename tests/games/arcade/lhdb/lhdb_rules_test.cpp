#include "games/arcade/lhdb/lhdb_rules.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <set>
#include <vector>

#include "protocol/games/lhdb.pb.h"

namespace hall::lhdb {
namespace {

TEST(LhdbRulesTest, GemsStandByKeyAndLevel) {
  const struct {
    int level;
    std::vector<float> columns;
  } kLevels[] = {
      {1, {-120, -40, 40, 120}}, {2, {-120, -40, 40, 120, 200}}, {3, {-200, -120, -40, 40, 120, 200}}};
  for (const auto& c : kLevels) {
    const int side = Side(c.level);
    ASSERT_EQ(side, static_cast<int>(c.columns.size()));
    for (int column = 0; column < side; ++column) {
      EXPECT_EQ(BoardPosition(column, c.level), (Point{c.columns[column], -150})) << c.level;
      EXPECT_EQ(BoardPosition(2 * side + column, c.level).y, -30);
    }
    // The list's first waiting row rests at 345, whatever its key; it falls from the row of its key.
    EXPECT_EQ(RestingPosition(side * side + 1, c.level), (Point{c.columns[1], 345}));
    EXPECT_EQ(RestingPosition(side * side + side, c.level).y, 405);
    EXPECT_EQ(WaitingPosition(side * side, c.level).y, static_cast<float>(side) * 60 + 345);
    EXPECT_FLOAT_EQ(DropDelay(3 * side + 2, c.level), 0.15f);
  }
  EXPECT_FALSE(IsLevel(0));
  EXPECT_FALSE(IsLevel(4));
  EXPECT_EQ(Side(7), 4);
}

TEST(LhdbRulesTest, ARoomStandsWhereARoundLeftItOrElsewhere) {
  const struct {
    Standing room, roundEnd;
    bool left;
  } kCases[] = {
      {{1, 4, 900}, {1, 4, 900}, true},   {{1, 4, 800}, {1, 4, 900}, false},  // other points
      {{1, 0, 900}, {1, 4, 900}, false},                                      // another drill
      {{2, 0, 900}, {1, 15, 900}, true},   // the track filled: the next level
      {{2, 0, 900}, {1, 9, 900}, false},   // the next level without a full track
      {{2, 3, 900}, {1, 15, 900}, false},  // the next level with a drill of its own
      {{3, 15, 900}, {3, 15, 900}, true},  // the last level's full track waits for the bonus drop
      {{1, 0, 0}, {3, 15, 900}, false},    // the bonus paid and the room back at level 1
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(LeftBy(c.room, c.roundEnd), c.left)
        << c.room.level << " " << c.room.drill << " " << c.room.points;
  }
}

TEST(LhdbRulesTest, AMatchTakesTheGemsOfItsIdsAndNoOthers) {
  const std::map<int, int> board = {{0, 11}, {1, 12}, {5, 30}, {9, 14}};
  EXPECT_EQ(MatchKeys(board, std::vector{14, 11, 99}), (std::vector{0, 9}));
  EXPECT_TRUE(MatchKeys(board, std::vector{77}).empty());
}

std::set<int> FullBoard(int side, int rows) {
  std::set<int> keys;
  for (int key = 0; key < side * rows; ++key) keys.insert(key);
  return keys;
}

// A column of a 4-by-4 board that lost rows 0 and 2: row 1 falls to 0 and row 3 to 1; rows 2 and 3 take the
// two lowest waiting gems, the lower into row 2; the column's other waiting gems move down two rows.
TEST(LhdbRulesTest, SurvivorsFallAndTheLowestWaitingGemsFillFromTheBottom) {
  std::set<int> occupied = FullBoard(4, 7);
  occupied.erase(1);
  occupied.erase(9);
  const Refill plan = PlanRefill(occupied, 4, 7);
  EXPECT_EQ(plan.falls, (std::vector<Move>{{5, 1}, {13, 5}}));
  ASSERT_EQ(plan.fills.size(), 4u);
  EXPECT_TRUE(plan.fills[0].empty());
  EXPECT_TRUE(plan.fills[1].empty());
  EXPECT_EQ(plan.fills[2], (std::vector<Move>{{17, 9}}));
  EXPECT_EQ(plan.fills[3], (std::vector<Move>{{21, 13}}));
  EXPECT_EQ(plan.closeUps, (std::vector<Move>{{25, 2}}));
  std::set<int> left = FullBoard(4, 7);
  left.erase(17);
  left.erase(21);
  EXPECT_EQ(occupied, left);
}

TEST(LhdbRulesTest, ARefillFillsEachRowInOrderAndLeavesACellWithoutAWaitingGemEmpty) {
  // Two waiting rows; column 0 loses three gems and has two to give, column 3 loses the bottom gem.
  std::set<int> occupied = FullBoard(4, 6);
  for (int key : {0, 4, 8, 3}) occupied.erase(key);
  const Refill plan = PlanRefill(occupied, 4, 6);
  EXPECT_EQ(plan.falls, (std::vector<Move>{{12, 0}, {7, 3}, {11, 7}, {15, 11}}));
  EXPECT_EQ(plan.fills[1], (std::vector<Move>{{16, 4}}));
  EXPECT_EQ(plan.fills[2], (std::vector<Move>{{20, 8}}));
  EXPECT_EQ(plan.fills[3], (std::vector<Move>{{19, 15}}));
  EXPECT_FALSE(occupied.contains(12));
  EXPECT_EQ(plan.closeUps, (std::vector<Move>{{23, 1}}));
  EXPECT_EQ(LowestWaiting(occupied, 12, 4, 6), std::nullopt);
  EXPECT_EQ(LowestWaiting(occupied, 3, 4, 6), 23);
  // A round without waiting rows has none to give.
  EXPECT_EQ(LowestWaiting(FullBoard(4, 4), 0, 4, 4), std::nullopt);
  // An earlier hole is closed by the next step's falls.
  EXPECT_EQ(Falls(occupied, 4), (std::vector<Move>{}));
  occupied.erase(0);
  EXPECT_EQ(Falls(occupied, 4), (std::vector<Move>{{4, 0}, {8, 4}}));
}

TEST(LhdbRulesTest, MovesCarryTheGemsToTheirNewKeys) {
  std::map<int, char> board = {{1, 'a'}, {5, 'b'}, {13, 'c'}};
  Apply(board, std::vector<Move>{{5, 1}, {13, 5}, {40, 2}});
  EXPECT_EQ(board, (std::map<int, char>{{1, 'b'}, {5, 'c'}}));
}

TEST(LhdbRulesTest, EntriesMakeCascadeStepsEachEndingWhereItSays) {
  const struct {
    std::vector<bool> ends;
    std::vector<std::vector<int>> steps;
  } kCases[] = {{{}, {}},
                {{true}, {{0}}},
                {{false, true, true}, {{0, 1}, {2}}},
                {{true, false}, {{0}, {1}}},
                {{false, false}, {{0, 1}}}};
  for (const auto& c : kCases) {
    std::vector<pb::LhdbWinData> entries(c.ends.size());
    for (size_t i = 0; i < c.ends.size(); ++i) entries[i].set_ireset(c.ends[i]);
    EXPECT_EQ(CascadeSteps(entries), c.steps) << c.ends.size();
  }
}

TEST(LhdbRulesTest, DrillGemsBreakBricksUpToTheLastOfTheLevel) {
  EXPECT_EQ(BreakBrick(-1, 1), 0);
  EXPECT_EQ(BreakBrick(13, 1), 14);
  EXPECT_EQ(BreakBrick(14, 1), 14);
  EXPECT_EQ(BreakBrick(29, 2), 29);
  EXPECT_EQ(BreakBrick(43, 3), 44);
  EXPECT_EQ(BreakBrick(44, 3), 44);
  EXPECT_EQ(BreakBrick(44, 4), 45);
  EXPECT_EQ(LastBrokenBrick(4, 2), 18);
  EXPECT_EQ(LastBrokenBrick(0, 1), -1);
  EXPECT_EQ(LastBrokenBrick(15, 3), 44);
  // What a server may send past the bricks of a level.
  EXPECT_EQ(LastBrokenBrick(std::numeric_limits<int>::max(), 3), 44);
  EXPECT_EQ(LastBrokenBrick(std::numeric_limits<int>::min(), 1), -1);
}

TEST(LhdbRulesTest, AWinIsSharedOverItsLinesAndEachLinesPanelFliesToItsPlace) {
  EXPECT_EQ(LineShare(100000, 3), 33333);
  EXPECT_EQ(LineShare(0, 2), 0);
  EXPECT_EQ(LineShare(5000, 0), std::nullopt);
  EXPECT_EQ(LineShare(5000, -2), std::nullopt);
  EXPECT_EQ(SharePlace(0), (Point{50, 426}));
  EXPECT_EQ(SharePlace(4), (Point{50, 106}));
  EXPECT_EQ(SharePlace(5), (Point{50, 26}));
  EXPECT_EQ(SharePlace(7), (Point{50, 186}));
}

// Each path steps down one row of pegs at a time to a peg below the one before, and ends on a jar below its
// last peg.
TEST(LhdbRulesTest, EveryBonusPathRunsDownThePegsIntoItsJar) {
  const std::map<int, std::vector<int>> below = {{0, {1, 2}}, {1, {3, 4}}, {2, {4, 5}},
                                                 {3, {6, 7}}, {4, {7, 8}}, {5, {8, 9}}};
  const std::map<int, std::vector<int>> jars = {{6, {3, 4}}, {7, {2, 3}}, {8, {1, 2}}, {9, {0, 1}}};
  const std::vector<size_t> counts = {1, 4, 6, 4, 1};
  for (int jar = 0; jar < kJars; ++jar) {
    ASSERT_EQ(JarPaths(jar).size(), counts[jar]) << jar;
    std::set<std::array<int, 3>> distinct;
    for (const auto& path : JarPaths(jar)) {
      distinct.insert(path);
      int peg = 0;
      for (int next : path) {
        EXPECT_NE(std::ranges::find(below.at(peg), next), below.at(peg).end()) << jar << ": " << next;
        peg = next;
      }
      EXPECT_NE(std::ranges::find(jars.at(peg), jar), jars.at(peg).end()) << jar;
    }
    EXPECT_EQ(distinct.size(), counts[jar]);
  }
  EXPECT_TRUE(JarPaths(5).empty());
  EXPECT_TRUE(JarPaths(-1).empty());
}

TEST(LhdbRulesTest, TheScatterThrowsGemsOutAndDownToTheFloor) {
  const Throw high = ScatterThrow({40, 150}, 800, 500, 400, 0.4f, 0.3f);
  EXPECT_FLOAT_EQ(high.seconds, 1);
  EXPECT_EQ(high.end, (Point{540, -250}));
  EXPECT_FLOAT_EQ(high.middle.x, 40 + 0.4f * 400);
  EXPECT_FLOAT_EQ(high.middle.y, 150 - 0.5f * 800 * 0.09f);
  const Throw left = ScatterThrow({0, 150}, 800, 500, 400, 0.4f, 0.3f);
  EXPECT_EQ(left.end, (Point{-500, -250}));
  const Throw floor = ScatterThrow({-80, -250}, 800, 500, 400, 0.4f, 0.3f);
  EXPECT_EQ(floor.seconds, 0);
  EXPECT_EQ(floor.end, (Point{-80, -250}));
}

}  // namespace
}  // namespace hall::lhdb

#include "games/slots/elimination/elimination_rules.h"

#include <gtest/gtest.h>

namespace hall::slots {
namespace {

constexpr int A = 1, B = 2, C = 3, D = 4, E = 5, F = 6, S = 10, W = 11;

// Rows given top first, as a player reads the board.
Grid Board(std::array<std::array<int, 5>, 3> rows) {
  Grid grid;
  for (int reel = 0; reel < 5; ++reel) {
    for (int row = 0; row < 3; ++row)
      grid.at(reel, row) = rows[static_cast<size_t>(2 - row)][static_cast<size_t>(reel)];
  }
  return grid;
}

std::vector<std::pair<int, int>> Cleared(const Matches& matches) {
  std::vector<std::pair<int, int>> cells;
  for (int reel = 0; reel < 5; ++reel) {
    for (int row = 0; row < 3; ++row) {
      if (matches.at(reel, row)) cells.emplace_back(reel, row);
    }
  }
  return cells;
}

TEST(EliminationRulesTest, AStartClearsItsSymbolAndTheWildsOfTheRunsReels) {
  using Cells = std::vector<std::pair<int, int>>;
  // Reel 0 shows A, B, C from the bottom; reel 1 an A on top; reel 2 a wild at the bottom; reel 3 no A.
  std::vector<MatchRun> runs;
  const Matches first =
      EliminationMatches(Board({{{C, A, F, F, F}, {B, D, E, D, E}, {A, E, W, E, D}}}), {}, &runs);
  EXPECT_EQ(Cleared(first), (Cells{{0, 0}, {1, 2}, {2, 0}}));
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].symbol, A);
  EXPECT_EQ(runs[0].reels, 3);

  // Two starts of one symbol clear the later reels' cells once; the run goes on to reel 4.
  const Matches twice =
      EliminationMatches(Board({{{A, A, D, W, A}, {B, E, A, E, F}, {A, D, E, A, E}}}), {}, &runs);
  EXPECT_EQ(Cleared(twice), (Cells{{0, 0}, {0, 2}, {1, 2}, {2, 1}, {3, 0}, {3, 2}, {4, 2}}));
  EXPECT_EQ(twice.Count(), 7);

  // A wild on the first reel matches only wilds; scatters never clear, not even three in a row.
  EXPECT_FALSE(EliminationMatches(Board({{{B, C, D, E, F}, {W, A, A, A, A}, {C, D, E, F, B}}}), {}).Any());
  // Wilds on reels 1 and 2 stand in for every start: the wild's own and those of B and C.
  EXPECT_EQ(Cleared(EliminationMatches(Board({{{B, C, D, E, F}, {W, W, W, A, A}, {C, E, D, F, B}}}), {})),
            (Cells{{0, 0}, {0, 1}, {0, 2}, {1, 1}, {1, 2}, {2, 1}}));
  EXPECT_FALSE(EliminationMatches(Board({{{B, C, D, E, F}, {S, S, S, A, A}, {C, D, E, F, B}}}), {}).Any());
}

TEST(EliminationRulesTest, ARefillLandsLowestFirstAndMustFitTheClearedCells) {
  // Reel 0 lost its bottom and top tiles; the refill brings X in the middle row and Y on top.
  const Grid board = Board({{{C, B, D, E, F}, {A, C, E, F, B}, {B, E, F, B, C}}});
  Matches cleared;
  cleared.cleared[0] = {true, false, true};
  std::vector<int> list(15, 0);
  constexpr int X = 7, Y = 8;
  list[0 + 5 * 1] = X;
  list[0 + 5 * 0] = Y;
  const auto plan = DropPlan(list, cleared, 5);
  ASSERT_TRUE(plan);
  EXPECT_EQ((*plan)[0], (std::vector<int>{X, Y}));
  const Grid after = Dropped(board, cleared, *plan);
  EXPECT_EQ(after.at(0, 0), A);
  EXPECT_EQ(after.at(0, 1), X);
  EXPECT_EQ(after.at(0, 2), Y);
  EXPECT_EQ(after.at(1, 0), board.at(1, 0));
  // The server's list puts each new tile where it comes to rest.
  EXPECT_EQ(RefillList(cleared, *plan, 5), list);

  // Short of a whole board, or with a reel given more or fewer tiles than it lost: not droppable.
  EXPECT_FALSE(DropPlan(std::span(list).first(14), cleared, 5));
  list[0 + 5 * 2] = X;
  EXPECT_FALSE(DropPlan(list, cleared, 5));
  list[0 + 5 * 2] = 0;
  list[1] = X;
  EXPECT_FALSE(DropPlan(list, cleared, 5));
}

}  // namespace
}  // namespace hall::slots

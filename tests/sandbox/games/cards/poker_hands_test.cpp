/*
 * Runs PokerHandType over a table of five-card hands, then over one hand that is too short. F and
 * the two joker constants build the faces, 1 to 52 and then 53 and 54, and the number that comes
 * back is compared with the type beside the hand.
 */
#include <gtest/gtest.h>

#include <vector>

#include "sandbox/games/cards/videopoker/poker_hands.h"

namespace hall::sandbox {
namespace {

// A face from its rank (1 the ace, 13 the king) and suit (0 to 3).
int F(int rank, int suit = 0) { return suit * 13 + rank; }
constexpr int kJoker = 53, kBigJoker = 54;

TEST(PokerHands, EachTypeFromBestToWorst) {
  struct Case {
    std::vector<int> faces;
    // 1 is the best and 10 the lowest that counts, shown by pairs of jacks and of aces; a pair of
    // tens already falls to 0.
    int type;
  };
  const Case cases[] = {
      {{F(9), F(9, 1), F(9, 2), F(9, 3), kJoker}, 1},
      {{F(1, 2), F(10, 2), F(11, 2), F(12, 2), F(13, 2)}, 2},
      {{F(5, 1), F(6, 1), F(7, 1), F(8, 1), F(9, 1)}, 3},
      {{F(1, 1), F(2, 1), F(3, 1), F(4, 1), F(5, 1)}, 3},
      {{F(4), F(4, 1), F(4, 2), F(4, 3), F(9)}, 4},
      {{F(4), F(4, 1), F(4, 2), F(9, 3), F(9)}, 5},
      {{F(2, 3), F(7, 3), F(9, 3), F(11, 3), F(13, 3)}, 6},
      {{F(10), F(11, 1), F(12, 2), F(13, 3), F(1)}, 7},
      {{F(3), F(3, 1), F(3, 2), F(9, 3), F(12)}, 8},
      {{F(3), F(3, 1), F(9, 2), F(9, 3), F(12)}, 9},
      {{F(11), F(11, 1), F(2, 2), F(5, 3), F(8)}, 10},
      {{F(1), F(1, 1), F(2, 2), F(5, 3), F(8)}, 10},
      {{F(10), F(10, 1), F(2, 2), F(5, 3), F(8)}, 0},
      {{F(2), F(4, 1), F(6, 2), F(8, 3), F(13)}, 0},
      // A joker makes the best hand it can.
      {{F(11), kJoker, F(2, 2), F(5, 3), F(8)}, 10},
      {{F(1, 2), F(10, 2), kBigJoker, F(12, 2), F(13, 2)}, 2},
      {{kJoker, kBigJoker, F(9, 2), F(9, 3), F(2)}, 4},
  };
  for (const Case& c : cases) EXPECT_EQ(PokerHandType(c.faces), c.type) << testing::PrintToString(c.faces);
  // Two faces make no hand, so they give 0 rather than a type.
  EXPECT_EQ(PokerHandType(std::vector{F(1), F(2)}), 0);
}

}  // namespace
}  // namespace hall::sandbox

/*
 * Checks the picture and rank text that a card code gives.
 */
#include "games/wheels/wxhh/wxhh_board.h"

#include <gtest/gtest.h>

namespace hall::wheel {
namespace {

TEST(WxhhBoardTest, ACardShowsItsSuitAndRank) {
  struct Case {
    int code, picture;
    std::string rank;
  };
  // Codes count from 1, thirteen to a suit: for 30, 29 / 13 is picture 2 and 29 % 13 is 3, the
  // fourth rank.
  for (const Case& c : {Case{1, 0, "A"}, Case{13, 0, "K"}, Case{14, 1, "A"}, Case{30, 2, "4"},
                        Case{52, 3, "K"}, Case{53, 41, ""}, Case{54, 42, ""}}) {
    EXPECT_EQ(BoardPicture(c.code), c.picture) << c.code;
    EXPECT_EQ(RankText(c.code), c.rank) << c.code;
  }
}

}  // namespace
}  // namespace hall::wheel

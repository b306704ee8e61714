/*
 * Checks that a draw's specials add up to the letter while the remaining areas choose the picture.
 */
#include "games/wheels/jssk/jssk_board.h"

#include <gtest/gtest.h>

#include <vector>

namespace hall::wheel {
namespace {

TEST(JsskBoardTest, TheBoardReadsItsEntries) {
  struct Jssk {
    std::vector<int> results;
    int letter;
    std::string picture;
  };
  // 3 and 8 share a column, 5 and 6 a row; 1 and 12 share neither, so their picture is empty.
  for (const Jssk& c :
       {Jssk{{2}, 0, "images/lottery2"}, Jssk{{3, 8}, 0, "images/resultline3"},
        Jssk{{5, 6}, 0, "images/resultBg1"}, Jssk{{1, 4, 12}, 4, ""},
        Jssk{{0, 4, 9, 14}, 27, "images/lottery0"}, Jssk{{-100}, -100, "images/lottery-100"}}) {
    EXPECT_EQ(JsskBoardOf(c.results).letter, c.letter);
    EXPECT_EQ(JsskBoardOf(c.results).picture, c.picture);
  }
}

}  // namespace
}  // namespace hall::wheel

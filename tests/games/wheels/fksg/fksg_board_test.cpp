#include "games/wheels/fksg/fksg_board.h"

#include <gtest/gtest.h>

#include <vector>

namespace hall::wheel {
namespace {

TEST(FksgBoardTest, TheStripReadsItsEntries) {
  struct Case {
    std::vector<int> results;
    std::string up, down, icon;
  };
  for (const Case& c : {
           Case{{3, 8, 13}, "images/Icon0", "images/resultline3", ""},
           Case{{10, 11, 12, 13}, "images/Icon0", "images/resultRowBg2", ""},
           Case{{4, 12}, "images/Icon4", "images/resultRow12", "images/lottery12"},
           Case{{100}, "images/Icon100", "images/resultRow100", "images/lottery100"},
           Case{{-100}, "images/Icon-100", "images/resultRow-100", "images/lottery-100"},
           // All three specials beside a single, and a row with the bell given out of order.
           Case{{0, 4, 9, 14}, "images/Icon27", "images/resultRow0", "images/lottery0"},
           Case{{14, 8, 5, 7, 6}, "images/Icon14", "images/resultRowBg1", ""},
           // Two areas that are no row or column, and specials alone, show the specials' mark below too.
           Case{{1, 12}, "images/Icon0", "images/Icon0", ""},
           Case{{4, 9}, "images/Icon13", "images/Icon13", ""},
           // The house's mark twice makes a sum that no picture has: the entry is not shown.
           Case{{100, 100}, "", "", ""},
       }) {
    const FksgBoardEntry entry = FksgBoardOf(c.results);
    EXPECT_EQ(entry.up, c.up);
    EXPECT_EQ(entry.down, c.down);
    EXPECT_EQ(entry.icon, c.icon);
  }
}

}  // namespace
}  // namespace hall::wheel

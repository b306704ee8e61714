#include "games/wheels/zwbs/zwbs_board.h"

#include <gtest/gtest.h>

#include <vector>

namespace hall::wheel {
namespace {

TEST(ZwbsBoardTest, TheStripReadsItsEntries) {
  struct Case {
    std::vector<int> results;
    int type;
    std::string up, down;
  };
  for (const Case& c : {
           Case{{3, 4, 9, 14}, 0, "images/history_a27", "images/history3"},
           Case{{2, 7, 12, 9}, 6, "images/history_a9", "images/history_06"},
           Case{{11}, 0, "images/history_a0", "images/history11"},
           // Several areas without a pattern show the ordinary mark, not an area they add up to: the sum of
           // row 0 would name area 6, and that of row 2 (46) no picture at all.
           Case{{0, 1, 2, 3}, 0, "images/history_a0", "images/history_00"},
           Case{{10, 11, 12, 13, 9}, 0, "images/history_a9", "images/history_00"},
           // A special twice, or a pattern not known: nothing to show.
           Case{{4, 4, 6}, 0, "", ""},
           Case{{6}, 17, "", ""},
       }) {
    const ZwbsBoardEntry entry = ZwbsBoardOf(c.results, c.type);
    EXPECT_EQ(entry.up, c.up);
    EXPECT_EQ(entry.down, c.down);
  }
}

}  // namespace
}  // namespace hall::wheel

/*
 * Checks the mark and picture codes read from a draw, and which sums have a picture.
 */
#include "games/wheels/mfbs/mfbs_board.h"

#include <gtest/gtest.h>

#include <vector>

namespace hall::wheel {
namespace {

TEST(MfbsBoardTest, TheBoardReadsItsEntries) {
  struct Mfbs {
    std::vector<int> results;
    int mark, picture;
  };
  // The mark sums the specials, the picture the other areas: 5 + 6 + 7 + 8 = 26. Row 0 gives 60,
  // since its plain sum, 6, is also that of {1, 2, 3}.
  for (const Mfbs& c :
       {Mfbs{{0, 1, 2, 3, 4}, 4, 60}, Mfbs{{5, 6, 7, 8, 9}, 9, 26}, Mfbs{{0, 5, 10, 14}, 14, 15},
        Mfbs{{0, 4, 9, 14}, 27, 0}, Mfbs{{1, 2, 3}, 0, 6}, Mfbs{{-100}, -100, -100}, Mfbs{{100}, 100, 100}}) {
    EXPECT_EQ(MfbsBoardOf(c.results).mark, c.mark);
    EXPECT_EQ(MfbsBoardOf(c.results).picture, c.picture);
  }
}

TEST(MfbsBoardTest, OnlySumsWithAPictureAreDrawnAndGemsAreNamed) {
  for (int sum : {0, 46, 60, 100, -100}) EXPECT_TRUE(IsMfbsPictureSum(sum)) << sum;
  for (int sum : {61, -1, 150}) EXPECT_FALSE(IsMfbsPictureSum(sum)) << sum;
  EXPECT_EQ(SpecialGemCode(std::vector{4, 9, 2}), 13);
  EXPECT_EQ(SpecialGemCode(std::vector{14, 100}), 14);
  EXPECT_EQ(SpecialGemCode(std::vector{-100}), -100);
}

}  // namespace
}  // namespace hall::wheel

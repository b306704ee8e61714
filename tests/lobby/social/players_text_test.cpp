/*
 * Checks how chat lines are read as a face tag and how names are cut to a number of characters,
 * with combining marks not counted.
 */
#include "lobby/social/players_text.h"

#include <gtest/gtest.h>

namespace hall {
namespace {

TEST(PlayersText, OnlyAWholeTagIsAFace) {
  EXPECT_EQ(FaceOf("<face=abc>"), "abc");
  // A closing square bracket is accepted as well.
  EXPECT_EQ(FaceOf("<face=emote_1]"), "emote_1");
  // Anything around the tag spoils it, as do dots, slashes or colons in the name.
  for (const char* line : {"", "<face=", "<face=>", "<face=abc", "<face=abc_", " <face=abc>", "<face=abc> ",
                           "<face=a><face=b>", "<face=../x>", "<face=chipsres:chip_1>", "<face=abc\xff"}) {
    EXPECT_EQ(FaceOf(line), std::nullopt) << line;
  }
}

TEST(PlayersText, CutsByCharacters) {
  EXPECT_EQ(OneLine("你好吗", 3), "你好吗");
  EXPECT_EQ(OneLine("你好吗", 2), "你好…");
}

TEST(PlayersText, ACharacterKeepsAFewOfItsMarks) {
  const std::string acute = "\u0301";
  std::string stacked = "a";
  for (int mark = 0; mark < 2000; ++mark) stacked += acute;
  EXPECT_EQ(OneLine(stacked + "b", 5), "a" + acute + acute + acute + "b");
  // Marks with no character before them are limited to three as well and use up none of the count.
  EXPECT_EQ(OneLine(acute + acute + acute + acute + "xy", 1), acute + acute + acute + "x…");
  // Marks travel with their character and count as none.
  EXPECT_EQ(OneLine("e\u0301te\u0301", 3), "e\u0301te\u0301");
  EXPECT_EQ(OneLine("e\u0301te\u0301", 2), "e\u0301t…");
  // The sign after the third letter is a mark, so it stays with that letter; the whole word counts
  // four.
  EXPECT_EQ(OneLine("नमस्ते", 3), "नमस्…");
  EXPECT_EQ(OneLine("नमस्ते", 4), "नमस्ते");
}

}  // namespace
}  // namespace hall

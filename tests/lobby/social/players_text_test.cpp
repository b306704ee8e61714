#include "lobby/social/players_text.h"

#include <gtest/gtest.h>

namespace hall {
namespace {

TEST(PlayersText, OnlyAWholeTagIsAFace) {
  EXPECT_EQ(FaceOf("<face=abc>"), "abc");
  EXPECT_EQ(FaceOf("<face=emote_1]"), "emote_1");
  for (const char* line : {"", "<face=", "<face=>", "<face=abc", "<face=abc_", " <face=abc>", "<face=abc> ",
                           "<face=a><face=b>", "<face=../x>", "<face=chipsres:chip_1>", "<face=abc\xff"}) {
    EXPECT_EQ(FaceOf(line), std::nullopt) << line;
  }
}

TEST(PlayersText, CutsByCharacters) {
  EXPECT_EQ(OneLine("你好吗", 3), "你好吗");
  EXPECT_EQ(OneLine("你好吗", 2), "你好…");
}

}  // namespace
}  // namespace hall

/*
 * Checks small display rules of the profile pages: masked secrets, name lengths, the avatar's
 * capture area and name colours.
 */
#include <gtest/gtest.h>

#include "lobby/profile/avatar/avatar_editor.h"
#include "lobby/profile/info/info_setting.h"
#include "lobby/profile/info/player_util.h"

namespace hall {
namespace {

TEST(ProfileRules, SecretsShowTheirEndsOnly) {
  // There are four stars whatever the length, and a single character serves as both ends.
  EXPECT_EQ(MaskedSecret("abc123"), "[u]a****3[/u]");
  EXPECT_EQ(MaskedSecret("x"), "[u]x****x[/u]");
  EXPECT_EQ(MaskedSecret("密码很长"), "[u]密****长[/u]");
  EXPECT_EQ(MaskedSecret(""), "");
  // Blank text counts as empty.
  EXPECT_EQ(MaskedSecret(" \t"), "");
}

TEST(ProfileRules, NicknamesAreMeasuredInSixteenBitUnits) {
  EXPECT_EQ(Utf16Length("abcdefg"), 7u);
  EXPECT_EQ(Utf16Length("昵称"), 2u);
  // The emoji lies beyond the 16-bit range and takes two units, so 1 + 2 = 3.
  EXPECT_EQ(Utf16Length("a\U0001F600"), 3u);
}

TEST(ProfileRules, TheCapturedSquareScalesWithTheScreen) {
  struct Case {
    int width, height;
    PixelRect area;
  };
  // Each axis scales alone from 1920 x 1080 and drops fractions: at width 2340, 660 becomes
  // 804.375, cut to 804, while the height stays 600.
  for (const Case& c : {Case{1920, 1080, {660, 240, 600, 600}}, Case{2340, 1080, {804, 240, 731, 600}},
                        Case{1280, 720, {440, 160, 400, 400}}}) {
    EXPECT_EQ(AvatarEditor::CaptureArea(c.width, c.height), c.area) << c.width << "x" << c.height;
  }
}

TEST(ProfileRules, AVipNameIsRed) {
  EXPECT_EQ(PlayerUtil::GetUserName(0, "Ann"), "Ann");
  EXPECT_EQ(PlayerUtil::GetUserName(3, "Ann"), "[ff0000]Ann[-]");
  EXPECT_EQ(PlayerUtil::GetGenderSprite(1), "boy");
  EXPECT_EQ(PlayerUtil::GetGenderSprite(2), "girl");
}

}  // namespace
}  // namespace hall

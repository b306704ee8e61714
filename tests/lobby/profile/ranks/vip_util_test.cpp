#include <gtest/gtest.h>

#include "lobby/profile/ranks/rank_item.h"
#include "lobby/profile/ranks/vip_window.h"

namespace hall {
namespace {

TEST(VipUtil, ReadsKeysAndTextsOfAPrivilegeFile) {
  const auto table = VipUtil::Parse(
      "\r\n bank=A bigger safe box\r\n\r\ngift=Free=chips=weekly\nbank=Second\n  \n tip= Hi "
      "\nlines=One\\nTwo\n"
      "nokey\n");
  // The whole text is trimmed, but no key or text in it; the first line of a key wins.
  EXPECT_EQ(table.at("bank"), "A bigger safe box");
  EXPECT_EQ(table.at(" tip"), " Hi ");
  // A second "=" ends the text, and "\n" breaks a line.
  EXPECT_EQ(table.at("gift"), "Free");
  EXPECT_EQ(table.at("lines"), "One\nTwo");
  EXPECT_FALSE(table.contains("nokey"));
  EXPECT_EQ(table.size(), 4u);
}

TEST(RankItem, AmountsAreNothingOrShownChips) {
  EXPECT_EQ(RankAmount(0), "0");
  EXPECT_EQ(RankAmount(-5), "0");
  EXPECT_EQ(RankAmount(1'250'000), "1,250");
}

}  // namespace
}  // namespace hall

/*
 * Checks which wins make the rating prompt due, reading the answer from the stored preferences.
 */
#include "lobby/data/rate_app_condition.h"

#include <gtest/gtest.h>

#include "engine/base/registry.h"
#include "engine/platform/preferences.h"

namespace hall {
namespace {

bool IsDue() { return The<Preferences>().GetInt("RateApp.WillRate") == 1; }

TEST(RateAppCondition, ANotableWinMakesThePromptDueUntilItIsAnswered) {
  RateAppCondition& condition = RateAppCondition::Ins();
  // Exactly one million and 24 both fall just short; 1,000,001 and 25 count.
  condition.WinChipMoreThenOneMillion(1'000'000);
  condition.WinVideoPoker(24);
  EXPECT_FALSE(IsDue());
  condition.WinChipMoreThenOneMillion(1'000'001);
  EXPECT_TRUE(IsDue());
  condition.CancelRate();
  EXPECT_FALSE(IsDue());
  // Cancelling clears the flag but does not block a later win from setting it.
  condition.WinVideoPoker(25);
  EXPECT_TRUE(IsDue());
  EXPECT_EQ(The<Preferences>().GetString("RateApp.isRate"), "no");
}

}  // namespace
}  // namespace hall

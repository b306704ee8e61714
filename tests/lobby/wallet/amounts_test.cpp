/*
 * Checks the wallet's number handling: typed text to wire units, a slider's position to whole
 * units of the balance, and a record history split into pages of ten.
 */
#include <gtest/gtest.h>

#include <limits>

#include "lobby/wallet/common/amount_field.h"
#include "lobby/wallet/common/record_pages.h"

namespace hall {
namespace {

constexpr int64_t kLargest = std::numeric_limits<int64_t>::max();

TEST(AmountField, TakesPositiveDigitsOnlyAndSaturatesWhatNoBalanceHolds) {
  // The typed number is multiplied by the unit to give the wire amount. No value means that the
  // text is not a number; zero is one, and a number too large becomes kLargest instead of failing.
  const struct {
    const char* text;
    int64_t unit;
    std::optional<int64_t> wire;
  } kCases[] = {
      {"5", 1000, 5000},
      {"007", 1000, 7000},
      {"0", 1000, 0},
      {"", 1000, std::nullopt},
      {"-5", 1000, std::nullopt},
      {"5.5", 1000, std::nullopt},
      {"+5", 1, std::nullopt},
      {" 5", 1, std::nullopt},
      {"1e3", 1, std::nullopt},
      {"9223372036854775807", 1, kLargest},
      {"9223372036854775808", 1, kLargest},  // one past the greatest
      {"9223372036854776", 1000, kLargest},  // fits, but not as wire units
      {"99999999999999999999999", 1000, kLargest},
  };
  for (const auto& test : kCases) EXPECT_EQ(ParseAmount(test.text, test.unit), test.wire) << test.text;
}

TEST(AmountField, TheSlidersShareNeverPassesTheBalance) {
  EXPECT_EQ(ShareOf(5500, 1.0f, 1000), 5);
  // Half of 5500 is 2750, which holds two whole units of 1000.
  EXPECT_EQ(ShareOf(5500, 0.5f, 1000), 2);
  EXPECT_EQ(ShareOf(5500, 0.0f, 1000), 0);
  EXPECT_EQ(ShareOf(999, 1.0f, 1000), 0);
  EXPECT_EQ(ShareOf(-5000, 1.0f, 1000), 0);
  // A position outside 0 to 1 counts as the nearer end.
  EXPECT_EQ(ShareOf(5500, 1.5f, 1), 5500);
  EXPECT_EQ(ShareOf(5500, -1.0f, 1), 0);
  // Where single precision would round 16777217 up, and a product would overflow.
  EXPECT_EQ(ShareOf(16'777'217'000, 1.0f, 1000), 16'777'217);
  EXPECT_EQ(ShareOf(kLargest, 1.0f, 1), kLargest);
  // Only the bound is checked, as the exact share depends on how the fraction rounds.
  EXPECT_LE(ShareOf(kLargest, 0.999999f, 1000), kLargest / 1000);
}

TEST(RecordPages, TenRowsAPageOldestFirst) {
  RecordPages pages;
  pages.Reset(25);
  EXPECT_EQ(pages.pages(), 3);
  EXPECT_EQ(pages.Label(), "1/3");
  EXPECT_EQ(pages.RecordAt(0), 0u);
  EXPECT_FALSE(pages.Previous());
  ASSERT_TRUE(pages.Next());
  ASSERT_TRUE(pages.Next());
  EXPECT_FALSE(pages.Next());
  EXPECT_EQ(pages.Label(), "3/3");
  // The third page starts at record 20, so row 4 is the last of the 25 and the rows after it are
  // empty.
  EXPECT_EQ(pages.RecordAt(4), 24u);
  EXPECT_EQ(pages.RecordAt(5), std::nullopt);
  EXPECT_EQ(pages.RecordAt(10), std::nullopt);
  // A history that shrinks under the page brings the last page.
  pages.SetCount(12);
  // Twelve records fill two pages, so page 3 gives way to page 2, whose row 1 is record 11.
  EXPECT_EQ(pages.Label(), "2/2");
  EXPECT_EQ(pages.RecordAt(1), 11u);
  // Ten records fill exactly one page, and a lone page shows no total.
  pages.Reset(10);
  EXPECT_EQ(pages.Label(), "1");
  EXPECT_FALSE(pages.Next());
}

}  // namespace
}  // namespace hall

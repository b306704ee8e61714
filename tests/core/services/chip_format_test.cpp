#include <gtest/gtest.h>

#include <limits>

#include "core/base/global_variable.h"
#include "core/base/number_text.h"
#include "core/services/baccarat_util.h"
#include "core/services/catch_fish_utils.h"
#include "core/services/chip_format.h"

namespace hall {
namespace {

using Cases = std::vector<std::pair<int64_t, std::string>>;

TEST(ChipFormat, CompactFormChangesWithSize) {
  for (const auto& [amount, text] : Cases{{0, "0"},
                                          {-5, "0"},
                                          {5, "0.01"},
                                          {1234, "1.23"},
                                          {9999, "10.00"},
                                          {12345, "12.3"},
                                          {12350, "12.4"},
                                          {999999, "1000.0"},
                                          {1000000, "1000"},
                                          {12345678, "12345"},
                                          {99999999, "100000"},
                                          {100000000, "10万"},
                                          {155000000, "15.50万"},
                                          {123456789, "12.35万"},
                                          {999999999999, "100000.00万"},
                                          {1000000000000, "∞"}}) {
    EXPECT_EQ(BaccaratUtil::FormatNumsShow(amount), text) << amount;
  }
}

TEST(ChipFormat, CommaFormKeepsSevenDigits) {
  for (const auto& [amount, text] : Cases{{0, "0"},
                                          {-1, "0"},
                                          {100, "0.1"},
                                          {125, "0.13"},
                                          {1000000, "1,000"},
                                          {1234567, "1,234.57"},
                                          {123456789, "123,456.8"},
                                          {-1234567, "-1,234.57"},
                                          {-123456, "-123.46"},
                                          {123456789012, "123,456,800"}}) {
    EXPECT_EQ(BaccaratUtil::FormatNumsWithComma(amount), text) << amount;
  }
}

TEST(ChipFormat, ExactFormTruncates) {
  for (const auto& [amount, text] :
       Cases{{1234567, "1,234.56"},
             {-1234567, "-1,234.56"},
             {999, "0.99"},
             {1000, "1.00"},
             {-5, "-0.00"},
             {123456789012, "123,456,789.01"},
             {std::numeric_limits<int64_t>::min(), "-9,223,372,036,854,775.80"}}) {
    EXPECT_EQ(BaccaratUtil::FormatRealNums(amount), text) << amount;
  }
}

TEST(ChipFormat, WholeNumbersGroupByFour) {
  EXPECT_EQ(CatchFishUtils::ConvertNum(123456789, 0), "1,2345,6789");
  EXPECT_EQ(CatchFishUtils::ConvertNum(9999, -1), "9999");
  EXPECT_EQ(CatchFishUtils::ConvertNum(-50000, 0), "-50000");
  EXPECT_EQ(CatchFishUtils::ConvertNum(50000, 100000), "5,0000 / 10,0000");
}

TEST(ChipFormat, DecimalTextsLoseTheirFractionInScenesThatShowWholeChips) {
  EXPECT_EQ(CatchFishUtils::ConvertFloatNum("1234.56", ""), "1,234.56");
  EXPECT_EQ(CatchFishUtils::ConvertFloatNum("500", ""), "");
  EXPECT_EQ(CatchFishUtils::ConvertFloatNum("12345.5", "99999.9"), "1,2345.5 / 9,9999.9");
  globals().CurrentScene = "Game_CatchFish";
  EXPECT_EQ(CatchFishUtils::ConvertFloatNum("98765432101.56", ""), "98,765,432,101.56");
  ChipFormat::ShowWholeChipsIn("Game_CatchFish");
  EXPECT_EQ(CatchFishUtils::ConvertFloatNum("98765432101.56", ""), "98,765,432,101");
  EXPECT_EQ(CatchFishUtils::ConvertFloatNum("12345.5", "99999.9"), "1,2345.5 / 9,9999.9");
  globals().CurrentScene = "Game_Jssk";
  EXPECT_EQ(CatchFishUtils::ConvertFloatNum("1234.56", ""), "1,234.56");
}

TEST(ChipFormat, PercentagesRoundHalvesToEven) {
  EXPECT_EQ(RoundHalfEven(12.5), 12);
  EXPECT_EQ(RoundHalfEven(13.5), 14);
}

}  // namespace
}  // namespace hall

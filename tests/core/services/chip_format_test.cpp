/*
 * Checks how chip amounts turn into text. Amounts are integers in thousandths of a chip, so 1234
 * means 1.234 chips, and the expected texts are exact up to the limits of 64 bits. The compact
 * form depends on size and language, the comma form rounds, and the exact form truncates. Tests
 * that depend on the language set it through a scoped helper, so it does not leak into the next
 * test.
 */
#include <gtest/gtest.h>

#include <limits>

#include "core/base/global_variable.h"
#include "core/base/language.h"
#include "core/base/number_text.h"
#include "core/services/baccarat_util.h"
#include "core/services/catch_fish_utils.h"
#include "core/services/chip_format.h"

namespace hall {
namespace {

using Cases = std::vector<std::pair<int64_t, std::string>>;

// The language of the texts, for one test.
class InLanguage {
 public:
  // The old number is saved in the initializer, before the body overwrites it; the destructor puts
  // it back.
  explicit InLanguage(int number) : before_(language().number) { language().number = number; }
  ~InLanguage() { language().number = before_; }

 private:
  int before_;
};

TEST(ChipFormat, CompactFormChangesWithSizeAndCountsInTheLanguagesUnits) {
  // Below 10 chips there are two decimals, below 1000 one, and from there none, with the rest cut:
  // 12,345.678 gives 12345. The size is judged before rounding, so 9.999 becomes 10.00 and 999.999
  // becomes 1000.0.
  const Cases small{{0, "0"},          {-5, "0"},           {5, "0.01"},         {1234, "1.23"},
                    {9999, "10.00"},   {12345, "12.3"},     {12350, "12.4"},     {999999, "1000.0"},
                    {1000000, "1000"}, {12345678, "12345"}, {99999999, "99999"}, {1000000000000, "∞"}};
  // A figure that rounds to a whole unit keeps the form of the whole one: "886万" stays so after a small bet.
  const Cases chinese{{9000000000, "900万"},     {12345678901, "1234.57万"}, {100000001, "10万"},
                      {100000000, "10万"},       {155000000, "15.50万"},     {123456789, "12.35万"},
                      {8860000500, "886万"},     {8859950000, "886万"},      {8859949999, "885.99万"},
                      {999999999999, "100000万"}};
  // A figure that nears a whole unit keeps the form of the whole one: "640K" stays so after a small bet.
  const Cases english{{9000000000, "9M"},  {12345678901, "12.35M"}, {100000001, "100K"},
                      {100000000, "100K"}, {155000000, "155K"},     {123456789, "123.46K"},
                      {639999000, "640K"}, {639500000, "639.5K"},   {999999999, "1M"},
                      {1000000000, "1M"},  {999999999999, "1000M"}, {1005000000, "1.01M"}};
  for (const int number : {Language::kEnglish, Language::kSimplifiedChinese}) {
    const InLanguage speaking(number);
    for (const auto& [amount, text] : small) EXPECT_EQ(BaccaratUtil::FormatNumsShow(amount), text) << amount;
  }
  {
    // The unit is ten thousand chips. 8,859,950 chips are 885.995 units and round up to a plain
    // 886, while a thousandth of a chip less rounds to 885.99. A figure that is not whole keeps
    // both decimals, as in 15.50.
    const InLanguage speaking(Language::kSimplifiedChinese);
    for (const auto& [amount, text] : chinese)
      EXPECT_EQ(BaccaratUtil::FormatNumsShow(amount), text) << amount;
  }
  const InLanguage speaking(Language::kEnglish);
  // Rounding can carry into the next unit: 999,999.999 chips are not shown as 1000K but as 1M.
  // Trailing zeros are dropped here, so 639,500 chips give 639.5K.
  for (const auto& [amount, text] : english) EXPECT_EQ(BaccaratUtil::FormatNumsShow(amount), text) << amount;
}

TEST(ChipFormat, CommaFormIsExactToTheHundredth) {
  // Hundredths are rounded with halves away from zero, and trailing zeros are dropped: 0.125 gives
  // 0.13 and 0.100 gives 0.1. An amount that rounds to zero loses its minus. The smallest 64-bit
  // value has no positive counterpart, so simply negating it would overflow.
  for (const auto& [amount, text] : Cases{{0, "0"},
                                          {-1, "0"},
                                          {5, "0.01"},
                                          {100, "0.1"},
                                          {125, "0.13"},
                                          {1000000, "1,000"},
                                          {1234567, "1,234.57"},
                                          {123456789, "123,456.79"},
                                          {-4, "0"},
                                          {9000000000, "9,000,000"},
                                          {12345678901, "12,345,678.9"},
                                          {std::numeric_limits<int64_t>::max(), "9,223,372,036,854,775.81"},
                                          {std::numeric_limits<int64_t>::min(), "-9,223,372,036,854,775.81"},
                                          {-1234567, "-1,234.57"},
                                          {-123456, "-123.46"},
                                          {123456789012, "123,456,789.01"}}) {
    EXPECT_EQ(BaccaratUtil::FormatNumsWithComma(amount), text) << amount;
  }
}

TEST(ChipFormat, ExactFormTruncates) {
  // Two decimals are kept at all times and further digits are cut, so 1234.567 gives .56 where the
  // comma form gives .57. The minus stays even when only zeros remain, as for -5.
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

// Nine million chips and 12,345,678.901 chips, which a float shows as 8,999,999 and 12,345,680.
TEST(ChipFormat, EveryFormIsExactForLargeAmounts) {
  constexpr int64_t kNineMillion = 9'000'000'000, kOdd = 12'345'678'901;
  EXPECT_EQ(ChipFormat::Compact(kNineMillion), "9M");
  EXPECT_EQ(ChipFormat::Compact(kOdd), "12.35M");
  EXPECT_EQ(ChipFormat::WithCommas(kNineMillion), "9,000,000");
  EXPECT_EQ(ChipFormat::WithCommas(kOdd), "12,345,678.9");
  EXPECT_EQ(ChipFormat::Exact(kNineMillion), "9,000,000.00");
  EXPECT_EQ(ChipFormat::Exact(kOdd), "12,345,678.90");
  // This form takes whole chips, hence the division by 1000 before the call.
  EXPECT_EQ(ChipFormat::ByFours(kNineMillion / 1000), "900,0000");
  EXPECT_EQ(ChipFormat::Digits(kOdd), "12345678901");
  EXPECT_EQ(ChipFormat::Regrouped("12345678.90"), "12,345,678.90");
}

TEST(ScaledText, RoundsHalvesAwayFromZeroWithoutAFloat) {
  // The second argument says how many of the digits are decimals and the third how many to show;
  // the flag drops trailing zeros.
  EXPECT_EQ(ScaledText(12'345'678'901, 3, 3), "12345678.901");
  EXPECT_EQ(ScaledText(12'345'678'901, 3, 0), "12345679");
  EXPECT_EQ(ScaledText(-12'345'678'500, 3, 0), "-12345679");
  EXPECT_EQ(ScaledText(9'000'000'000, 3, 3, true), "9000000");
  EXPECT_EQ(ScaledText(1'250, 3, 3, true), "1.25");
  // -0.499 rounds to zero and must not come out as "-0".
  EXPECT_EQ(ScaledText(-499, 3, 0), "0");
  // Asking for more decimals than the number has adds no zeros.
  EXPECT_EQ(ScaledText(42, 0, 2), "42");
}

TEST(ChipFormat, WholeNumbersGroupByFourInChineseAndByThreeOtherwise) {
  {
    const InLanguage speaking(Language::kSimplifiedChinese);
    // A second number of zero or less is left out, and a negative amount is not grouped at all.
    // Only a positive second number gives the form with the slash.
    EXPECT_EQ(CatchFishUtils::ConvertNum(123456789, 0), "1,2345,6789");
    EXPECT_EQ(CatchFishUtils::ConvertNum(9999, -1), "9999");
    EXPECT_EQ(CatchFishUtils::ConvertNum(-50000, 0), "-50000");
    EXPECT_EQ(CatchFishUtils::ConvertNum(50000, 100000), "5,0000 / 10,0000");
  }
  const InLanguage speaking(Language::kEnglish);
  EXPECT_EQ(CatchFishUtils::ConvertNum(123456789, 0), "123,456,789");
  EXPECT_EQ(CatchFishUtils::ConvertNum(999, -1), "999");
  EXPECT_EQ(CatchFishUtils::ConvertNum(-50000, 0), "-50000");
  EXPECT_EQ(CatchFishUtils::ConvertNum(50000, 100000), "50,000 / 100,000");
  // ByFours itself ignores the language: it groups by four even while English is set.
  EXPECT_EQ(ChipFormat::ByFours(123456789), "1,2345,6789");
}

TEST(ChipFormat, DecimalTextsLoseTheirFractionInScenesThatShowWholeChips) {
  EXPECT_EQ(CatchFishUtils::ConvertFloatNum("1234.56", ""), "1,234.56");
  EXPECT_EQ(CatchFishUtils::ConvertFloatNum("500", ""), "");
  EXPECT_EQ(CatchFishUtils::ConvertFloatNum("12345.5", "99999.9"), "1,2345.5 / 9,9999.9");
  globals().CurrentScene = "Game_CatchFish";
  EXPECT_EQ(CatchFishUtils::ConvertFloatNum("98765432101.56", ""), "98,765,432,101.56");
  ChipFormat::ShowWholeChipsIn("Game_CatchFish");
  // The fraction is cut, not rounded, since .56 would have given 102 at the end. Only a text on
  // its own is affected: the pair below keeps its decimals in the same scene.
  EXPECT_EQ(CatchFishUtils::ConvertFloatNum("98765432101.56", ""), "98,765,432,101");
  EXPECT_EQ(CatchFishUtils::ConvertFloatNum("12345.5", "99999.9"), "1,2345.5 / 9,9999.9");
  // This scene was not named to ShowWholeChipsIn, so the fraction is back.
  globals().CurrentScene = "Game_Jssk";
  EXPECT_EQ(CatchFishUtils::ConvertFloatNum("1234.56", ""), "1,234.56");
}

TEST(ChipFormat, PercentagesRoundHalvesToEven) {
  // Both values lie exactly halfway, and the even neighbour wins: down to 12 here, up to 14 below.
  EXPECT_EQ(RoundHalfEven(12.5), 12);
  EXPECT_EQ(RoundHalfEven(13.5), 14);
}

}  // namespace
}  // namespace hall

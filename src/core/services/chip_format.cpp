// The formatters of `BaccaratUtil` and `CatchFishUtils`.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "core/base/global_variable.h"
#include "core/base/noti_const.h"
#include "core/base/number_text.h"
#include "core/services/baccarat_util.h"
#include "core/services/catch_fish_utils.h"
#include "engine/base/log.h"

namespace hall {
namespace {

constexpr int kThousands = 3;
constexpr int kMyriads = 4;
constexpr int64_t kMyriadChips = 10'000'000;

constexpr std::string_view kScenesWithoutFractions[] = {NotiConst::Game_SeaKing,    NotiConst::Game_Bncf,
                                                        NotiConst::Game_CatchBird,  NotiConst::Game_CatchFish,
                                                        NotiConst::Game_NewJinChan, NotiConst::Game_Lhdb};

float InChips(int64_t num) { return static_cast<float>(num) / GlobalVariable::ChipsScale; }

std::string InMyriads(int64_t num) {
  const float myriads = static_cast<float>(num) / static_cast<float>(kMyriadChips);
  const int64_t whole = num / kMyriadChips;
  return (myriads == static_cast<float>(whole) ? ShortText(myriads) : FixedText(myriads, 2)) + "万";
}

std::string GroupUnlessNegative(std::string_view number, int run) {
  return number.starts_with('-') ? std::string(number) : GroupDigits(number, run);
}

}  // namespace

std::string BaccaratUtil::FormatNumsShow(int64_t num) {
  if (num <= 0) return "0";
  if (num < 10'000) return FixedText(InChips(num), 2);
  if (num < 1'000'000) return FixedText(InChips(num), 1);
  if (num < 100'000'000) return ShortText(std::floor(InChips(num)));
  if (num < 1'000'000'000'000) return InMyriads(num);
  Log::Error("你的筹码超过了9999亿了，你作弊了吧！！！！");
  return "∞";
}

std::string BaccaratUtil::FormatNumsWithComma(int64_t num) {
  return GroupDigits(ShortText(InChips(num), 2), kThousands);
}

std::string BaccaratUtil::FormatRealNums(int64_t num) {
  const int64_t hundredths = std::abs(num / 10);
  return GroupDigits(fmt::format("{}{}.{:02}", num < 0 ? "-" : "", hundredths / 100, hundredths % 100),
                     kThousands);
}

std::string CatchFishUtils::ConvertNum(int64_t v, int64_t max) {
  std::string text = GroupUnlessNegative(std::to_string(v), kMyriads);
  if (max != 0 && max != -1) text += " / " + GroupUnlessNegative(std::to_string(max), kMyriads);
  return text;
}

std::string CatchFishUtils::ConvertRealNum(int64_t v, int64_t /*max*/) { return std::to_string(v); }

std::string CatchFishUtils::ConvertFloatNum(std::string_view v, std::string_view max) {
  const size_t point = v.find('.');
  if (point == std::string_view::npos) return "";
  if (!max.empty()) return GroupUnlessNegative(v, kMyriads) + " / " + GroupUnlessNegative(max, kMyriads);
  const bool wholeOnly = std::ranges::count(kScenesWithoutFractions, globals().CurrentScene) > 0;
  return GroupUnlessNegative(wholeOnly ? v.substr(0, point) : v, kThousands);
}

}  // namespace hall

#include "core/services/chip_format.h"

#include <fmt/format.h>

#include <set>

#include "core/base/global_variable.h"
#include "core/base/language.h"
#include "core/base/number_text.h"
#include "engine/base/log.h"
#include "engine/base/registry.h"

namespace hall {
namespace {

constexpr int kThousands = 3;
constexpr int kMyriads = 4;
// Amounts are thousandths of a chip; ten thousand chips are ten million of them.
constexpr int kChipDecimals = 3;
constexpr int64_t kThousandthsPerChip = 1000;
constexpr int kMyriadDecimals = 7;
constexpr int kThousandDecimals = 6, kMillionDecimals = 9;
constexpr int64_t kMillionChips = 1'000'000'000;

// The scenes that games registered as showing whole chips.
struct WholeChipScenes {
  std::set<std::string, std::less<>> scenes;
};

std::string GroupUnlessNegative(std::string_view number, int run) {
  return number.starts_with('-') ? std::string(number) : GroupDigits(number, run);
}

bool InChinese() {
  const int number = language().number;
  return number == Language::kChinese || number == Language::kSimplifiedChinese ||
         number == Language::kTraditionalChinese;
}

// A large amount in a unit that the language counts in. Ten thousands in Chinese: whole ones without
// decimals, others with two ("15万", "15.50万"); one that rounds to a whole one is told as the whole one, so
// that a figure keeps its form as it changes ("886万" after a small bet, not "886.00万"). Thousands and
// millions in the others, with up to two decimals and no trailing zeros ("640K", "639.5K", "12.35M").
std::string InLargeUnits(int64_t num) {
  if (InChinese()) {
    std::string myriads = ScaledText(num, kMyriadDecimals, 2);
    if (myriads.ends_with(".00")) myriads.resize(myriads.size() - 3);
    return myriads + "万";
  }
  if (num < kMillionChips) {
    const std::string thousands = ScaledText(num, kThousandDecimals, 2, true);
    if (thousands != "1000") return thousands + "K";
  }
  return ScaledText(num, kMillionDecimals, 2, true) + "M";
}

}  // namespace

std::string ChipFormat::Compact(int64_t num) {
  if (num <= 0) return "0";
  if (num < 10'000) return ScaledText(num, kChipDecimals, 2);
  if (num < 1'000'000) return ScaledText(num, kChipDecimals, 1);
  if (num < 100'000'000) return std::to_string(num / kThousandthsPerChip);
  if (num < 1'000'000'000'000) return InLargeUnits(num);
  Log::Error("你的筹码超过了9999亿了，你作弊了吧！！！！");
  return "∞";
}

std::string ChipFormat::WithCommas(int64_t num) {
  return GroupDigits(ScaledText(num, kChipDecimals, 2, true), kThousands);
}

std::string ChipFormat::Exact(int64_t num) {
  const int64_t hundredths = std::abs(num / 10);
  return GroupDigits(fmt::format("{}{}.{:02}", num < 0 ? "-" : "", hundredths / 100, hundredths % 100),
                     kThousands);
}

std::string ChipFormat::ByFours(int64_t v, int64_t max) {
  std::string text = GroupUnlessNegative(std::to_string(v), kMyriads);
  if (max != 0 && max != -1) text += " / " + GroupUnlessNegative(std::to_string(max), kMyriads);
  return text;
}

std::string ChipFormat::Grouped(int64_t v, int64_t max) {
  const int run = InChinese() ? kMyriads : kThousands;
  std::string text = GroupUnlessNegative(std::to_string(v), run);
  if (max != 0 && max != -1) text += " / " + GroupUnlessNegative(std::to_string(max), run);
  return text;
}

std::string ChipFormat::Digits(int64_t v) { return std::to_string(v); }

std::string ChipFormat::Regrouped(std::string_view v, std::string_view max) {
  const size_t point = v.find('.');
  if (point == std::string_view::npos) return "";
  if (!max.empty()) return GroupUnlessNegative(v, kMyriads) + " / " + GroupUnlessNegative(max, kMyriads);
  const bool wholeOnly = ShowsWholeChips(globals().CurrentScene);
  return GroupUnlessNegative(wholeOnly ? v.substr(0, point) : v, kThousands);
}

void ChipFormat::ShowWholeChipsIn(std::string_view scene) { The<WholeChipScenes>().scenes.emplace(scene); }

bool ChipFormat::ShowsWholeChips(std::string_view scene) {
  const WholeChipScenes* registered = Existing<WholeChipScenes>();
  return registered && registered->scenes.contains(scene);
}

}  // namespace hall

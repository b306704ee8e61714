#include "core/base/number_text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace hall {
namespace {

constexpr size_t kFloatDigits = 7;
// Enough decimals to write any float's value exactly.
constexpr int kExactDecimals = 150;

// Rounds `digits` at position `keep`, halves up; what follows becomes zeros. The first digit must be a spare
// zero, which takes a carry out of the top.
void RoundAt(std::string& digits, size_t keep) {
  if (keep >= digits.size()) return;
  const bool up = digits[keep] >= '5';
  std::fill(digits.begin() + static_cast<std::ptrdiff_t>(keep), digits.end(), '0');
  if (!up) return;
  while (digits[--keep] == '9') digits[keep] = '0';
  ++digits[keep];
}

constexpr int kLargestScale = 18;

uint64_t PowerOfTen(int exponent) {
  uint64_t power = 1;
  while (exponent-- > 0) power *= 10;
  return power;
}

}  // namespace

std::string ScaledText(int64_t value, int scale, int decimals, bool trim) {
  scale = std::clamp(scale, 0, kLargestScale);
  decimals = std::clamp(decimals, 0, scale);
  const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  const uint64_t dropped = PowerOfTen(scale - decimals);
  const uint64_t units = magnitude / dropped + (magnitude % dropped * 2 >= dropped && dropped > 1 ? 1 : 0);
  const uint64_t unit = PowerOfTen(decimals);
  std::string text = fmt::format("{}{}", value < 0 && units > 0 ? "-" : "", units / unit);
  if (decimals > 0) text += fmt::format(".{:0{}}", units % unit, decimals);
  if (trim && decimals > 0) {
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
  }
  return text;
}

std::string GroupDigits(std::string_view number, int run) {
  std::string grouped(number);
  const int first = number.starts_with('-') ? 1 : 0;
  const int end = static_cast<int>(std::min(number.find('.'), number.size()));
  for (int at = end - run; at > first; at -= run) grouped.insert(static_cast<size_t>(at), 1, ',');
  return grouped;
}

std::string FixedText(float value, int decimals) {
  if (!std::isfinite(value)) return fmt::to_string(value);
  const auto places = static_cast<size_t>(std::clamp(decimals, 0, kExactDecimals));
  std::string digits = fmt::format("0{:.{}f}", std::abs(static_cast<double>(value)), kExactDecimals);
  const size_t point = digits.find('.');
  digits.erase(point, 1);

  RoundAt(digits, std::min(digits.find_first_not_of('0'), digits.size()) + kFloatDigits);
  RoundAt(digits, point + places);

  const size_t leading = digits.find_first_not_of('0');
  const size_t first = std::min(leading, point - 1);
  std::string text = value < 0 && leading != std::string::npos ? "-" : "";
  text += digits.substr(first, point - first);
  if (places > 0) text += "." + digits.substr(point, places);
  return text;
}

std::string ShortText(float value, int maxDecimals) {
  std::string text = FixedText(value, maxDecimals);
  if (text.find('.') == std::string::npos) return text;
  text.erase(text.find_last_not_of('0') + 1);
  if (text.ends_with('.')) text.pop_back();
  return text;
}

long long RoundHalfEven(double value) { return std::llrint(value); }

}  // namespace hall

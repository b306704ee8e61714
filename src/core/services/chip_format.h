// How chip figures become text, everywhere in the client. Amounts are thousandths of a shown chip; the three
// forms that take one divide by `GlobalVariable::ChipsScale`, the three that group what they are given print
// it as it is. `BaccaratUtil` and `CatchFishUtils` offer them to scripts under their older names.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace hall {

struct ChipFormat {
  // "1.23", "12.3", "12345", then ten thousands in Chinese ("15.50万") and thousands and millions in the
  // other languages ("155K", "12.35M"), and "∞" at the top end: seats and win tips.
  static std::string Compact(int64_t num);
  // Rounded to at most two decimals, grouped by three: "1,234.57".
  static std::string WithCommas(int64_t num);
  // Exact, cut to two decimals, grouped by three: "-1,234.56".
  static std::string Exact(int64_t num);

  // `v`, then " / " and `max` unless that is 0 or -1, grouped by four.
  static std::string ByFours(int64_t v, int64_t max = -1);
  // The same, grouped as the language counts: by four in Chinese, by three in the others.
  static std::string Grouped(int64_t v, int64_t max = -1);
  // `v` in plain digits.
  static std::string Digits(int64_t v);
  // Regroups a decimal text, or with `max` both joined by " / ", by four; without `max`, by three, and in the
  // scenes that show whole chips (`ShowWholeChipsIn`) without the fraction. Empty for a text without a point.
  static std::string Regrouped(std::string_view v, std::string_view max = {});

  // From a game's `Register` function: the scene of a game whose chip figures show no fraction.
  static void ShowWholeChipsIn(std::string_view scene);
  static bool ShowsWholeChips(std::string_view scene);
};

}  // namespace hall

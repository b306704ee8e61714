/*
 * Works out values from columns that pack several fields into one text, separated by a bar. Each
 * function splits its column afresh and keeps no state.
 */
#include "resources/tables/fishing_columns.h"

#include <cmath>

#include "engine/base/text.h"
#include "resources/tables/fishing_rows.pb.h"

namespace hall {
namespace {

constexpr char kSeparator = '|';

}  // namespace

std::string MultipleText(const rows::FishRow& fish) {
  const auto ends = SplitText(fish.szmultiple(), kSeparator);
  // Relies on the split giving at least one part. Parts after the second are ignored, so 20|80|90
  // gives "20-80".
  if (ends.size() < 2 || ends[0] == ends[1]) return ends[0];
  return ends[0] + "-" + ends[1];
}

std::optional<std::string> MultipleRange(const rows::FishRow& fish) {
  if (SplitText(fish.szmultiple(), kSeparator).size() < 2) return std::nullopt;
  return MultipleText(fish);
}

std::optional<std::array<int, 4>> HitTint(const rows::FishRow& fish) {
  const auto fields = SplitText(fish.szhitcolor(), kSeparator);
  std::array<int, 4> tint{};
  if (fields.size() != tint.size()) return std::nullopt;
  // One field that is no number refuses the whole colour.
  for (size_t i = 0; i < tint.size(); ++i) {
    const auto component = ParseInt(fields[i]);
    if (!component) return std::nullopt;
    tint[i] = *component;
  }
  return tint;
}

float BoundRadius(const rows::FishRow& fish) {
  // The numeric column wins when set; otherwise the first field of the text counts, so 1.5|2 gives
  // 1.5.
  if (fish.has_fboundradius()) return fish.fboundradius();
  return ParseFloat(SplitText(fish.szboundradius(), kSeparator).front()).value_or(0);
}

std::optional<int64_t> ShotPrice(const rows::WeaponRow& cannon, std::span<const float> rates) {
  const int step = cannon.ibulletcost();
  if (step < 0 || step >= std::ssize(rates)) return std::nullopt;
  // The step is both index and factor, and fractions round up: step 3 with rates[3] at 0.5 costs
  // 1.5, so 2.
  return std::llround(std::ceil(static_cast<float>(step) * rates[step]));
}

}  // namespace hall

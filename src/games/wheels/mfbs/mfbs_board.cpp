/*
 * Reduces a round to sums that serve as picture numbers, one for the specials and one for the
 * other areas.
 */
#include "games/wheels/mfbs/mfbs_board.h"

#include <algorithm>
#include <vector>

#include "games/wheels/common/wheel_rules.h"

namespace hall::wheel {
namespace {

bool Holds(std::span<const int> values, int value) {
  return std::ranges::find(values, value) != values.end();
}

}  // namespace

MfbsBoardEntry MfbsBoardOf(std::span<const int> results) {
  MfbsBoardEntry entry;
  std::vector<int> rest(results.begin(), results.end());
  for (int value : results) {
    if (IsSpecialArea(value) || IsWholeTable(value)) entry.mark += value;
  }
  for (int special : kSpecialAreas) {
    if (const auto found = std::ranges::find(rest, special); found != rest.end()) rest.erase(found);
  }
  for (int value : rest) entry.picture += value;
  // The row 0, 1, 2, 3 sums to 6, just like area 6 alone. Four values tell the row apart, and it
  // moves to 60, beyond the largest row sum of 46.
  if (entry.picture == 6 && rest.size() == 4) entry.picture = 60;
  return entry;
}

bool IsMfbsPictureSum(int sum) { return (sum >= 0 && sum <= kLargestMfbsSum) || IsWholeTable(sum); }

// The three specials add up, so 4 with 9 gives 13. A whole-table code is added only without 14.
int SpecialGemCode(std::span<const int> results) {
  int code = 0;
  if (Holds(results, 4)) code += 4;
  if (Holds(results, 9)) code += 9;
  if (Holds(results, 14)) {
    code += 14;
  } else if (Holds(results, kHouseTakesAll)) {
    code += kHouseTakesAll;
  } else if (Holds(results, kHousePaysAll)) {
    code += kHousePaysAll;
  }
  return code;
}

}  // namespace hall::wheel

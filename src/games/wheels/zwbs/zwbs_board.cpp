#include "games/wheels/zwbs/zwbs_board.h"

#include <algorithm>

#include "games/wheels/common/wheel_rules.h"
#include "games/wheels/zwbs/zwbs_prizes.h"

namespace hall::wheel {

ZwbsBoardEntry ZwbsBoardOf(std::span<const int> results, int type) {
  int specials = 0;
  for (const int value : results) {
    if (IsSpecialArea(value)) specials += value;
  }
  // A special twice, or a pattern that is not known, has no picture: the entry is not shown.
  const bool known = std::ranges::count(results, 4) <= 1 && std::ranges::count(results, 9) <= 1 &&
                     std::ranges::count(results, 14) <= 1 && type >= 0 && type < kZwbsPrizeTypes;
  if (!known) return {};
  ZwbsBoardEntry entry{.up = "images/history_a" + std::to_string(specials)};
  const std::vector<int> rest = WithoutSpecials(results);
  // A pattern shows its own picture; an ordinary win its one area, and anything else the ordinary mark.
  if (type != 0 || rest.size() != 1) {
    entry.down = "images/history_0" + std::to_string(type);
  } else {
    entry.down = "images/history" + std::to_string(rest.front());
  }
  return entry;
}

}  // namespace hall::wheel

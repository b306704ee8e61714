#include "games/wheels/zwbs/zwbs_board.h"

#include "games/wheels/common/wheel_rules.h"

namespace hall::wheel {

ZwbsBoardEntry ZwbsBoardOf(std::span<const int> results, int type) {
  int specials = 0;
  for (const int value : results) {
    if (IsSpecialArea(value)) specials += value;
  }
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

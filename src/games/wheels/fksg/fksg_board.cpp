#include "games/wheels/fksg/fksg_board.h"

#include <algorithm>
#include <vector>

#include "games/wheels/common/wheel_rules.h"
#include "games/wheels/fksg/fksg_lamps.h"

namespace hall::wheel {

FksgBoardEntry FksgBoardOf(std::span<const int> results) {
  int specials = 0;
  for (const int value : results) {
    if (IsSpecialArea(value) || IsWholeTable(value)) specials += value;
  }
  // A sum that no set of the specials makes (a special twice) has no mark: the entry is not shown.
  if (!IsSpecialSum(specials)) return {};
  const std::string mark = "images/Icon" + std::to_string(specials);
  std::vector<int> rest = FksgStopIds(results);
  std::ranges::sort(rest);
  FksgBoardEntry entry{.up = mark, .down = mark};
  if (rest.size() == 1) {
    entry.down = "images/resultRow" + std::to_string(rest[0]);
    entry.icon = "images/lottery" + std::to_string(rest[0]);
  } else if (rest.size() >= 2 && rest[1] == rest[0] + kAreasPerRow) {
    entry.down = "images/resultline" + std::to_string(rest[0]);
  } else if (rest.size() >= 2 && rest[1] == rest[0] + 1) {
    entry.down = "images/resultRowBg" + std::to_string(rest[0] / kAreasPerRow);
  }
  return entry;
}

}  // namespace hall::wheel

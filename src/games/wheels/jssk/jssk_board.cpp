/*
 * Splits a round's results into a letter sum and a sorted remainder, whose first one or two values
 * choose the picture.
 */
#include "games/wheels/jssk/jssk_board.h"

#include <algorithm>
#include <vector>

#include "games/wheels/common/wheel_rules.h"

namespace hall::wheel {

JsskBoardEntry JsskBoardOf(std::span<const int> results) {
  JsskBoardEntry entry;
  std::vector<int> rest;
  for (int value : results) {
    if (IsSpecialArea(value) || IsWholeTable(value)) entry.letter += value;
    // A whole-table value that is not a special area goes both ways: into the letter and, when
    // alone here, into the picture's name.
    if (!IsSpecialArea(value)) rest.push_back(value);
  }
  std::ranges::sort(rest);
  if (rest.size() == 1) {
    entry.picture = "images/lottery" + std::to_string(rest[0]);
  } else if (rest.size() >= 2 && rest[1] == rest[0] + kAreasPerRow) {
    entry.picture = "images/resultline" + std::to_string(rest[0]);
  } else if (rest.size() >= 2 && rest[1] == rest[0] + 1) {
    entry.picture = "images/resultBg" + std::to_string(rest[0] / kAreasPerRow);
  }
  return entry;
}

}  // namespace hall::wheel

// How Mfbs reads a round for its pictures: the history board's special mark and result picture, and the gem
// that its magic circles show.
#pragma once

#include <span>

namespace hall::wheel {

// The number of an entry's special mark and of its result picture.
struct MfbsBoardEntry {
  int mark = 0;
  int picture = 0;
};
MfbsBoardEntry MfbsBoardOf(std::span<const int> results);

// Whether the board has a result picture for the sum: the sums of the areas of a row, a column or one area,
// and the whole-table results.
bool IsMfbsPictureSum(int sum);
inline constexpr int kLargestMfbsSum = 60;

// The number of the special-gem picture of a round.
int SpecialGemCode(std::span<const int> results);

}  // namespace hall::wheel

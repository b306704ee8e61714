// How Zwbs's history strip reads a past round: above, the mark of its specials by their sum (4, 9 and 14,
// 27 for all three, 0 for none); below, its prize pattern, or for an ordinary win its area.
#pragma once

#include <span>
#include <string>

namespace hall::wheel {

// Both empty for an entry that the strip cannot show.
struct ZwbsBoardEntry {
  std::string up;
  std::string down;
};
ZwbsBoardEntry ZwbsBoardOf(std::span<const int> results, int type);

}  // namespace hall::wheel

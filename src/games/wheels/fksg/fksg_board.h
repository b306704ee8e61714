// How Fksg's history strip reads a past round. Above: the mark of its specials, by their sum (0 for none,
// 27 for all three, -100 for the house paying all). Below: for a single area its icon on the area's ground,
// for a column or a row its picture, and for anything else the specials' mark again.
#pragma once

#include <span>
#include <string>

namespace hall::wheel {

// All empty for an entry that the strip cannot show.
struct FksgBoardEntry {
  std::string up;
  std::string down;
  std::string icon;  // empty: the icon is hidden
};
FksgBoardEntry FksgBoardOf(std::span<const int> results);

}  // namespace hall::wheel

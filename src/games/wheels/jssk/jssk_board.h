// How Jssk's history board reads a past round: a letter number above (the sum of its specials) and a picture
// below (the single area, the column or the row that it drew).
#pragma once

#include <span>
#include <string>

namespace hall::wheel {

// A letter number and a picture name (empty for none).
struct JsskBoardEntry {
  int letter = 0;
  std::string picture;
};
JsskBoardEntry JsskBoardOf(std::span<const int> results);

}  // namespace hall::wheel

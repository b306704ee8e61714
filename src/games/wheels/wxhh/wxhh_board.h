// How Wxhh's board shows a drawn card: its suit picture and its rank.
#pragma once

#include <string>

namespace hall::wheel {

// The suit picture, 0 to 3, or 41 and 42 for the jokers.
int BoardPicture(int code);
// "A", "2"… "10", "J", "Q", "K"; empty for a joker.
std::string RankText(int code);

}  // namespace hall::wheel

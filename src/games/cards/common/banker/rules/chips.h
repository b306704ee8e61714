// Which chips show an amount at a banker table. Room chip values come from the room's row; amounts are in
// thousandths of a chip.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace hall::banker {

// An area's total laid out as chips when a player joins: the dearest chips that fit, in that order. What is
// left below the cheapest chip has no chip; the area's figure still counts the whole total.
std::vector<int> LayOut(int64_t total, std::span<const int> roomChips);

// Another player's repeat of `amount` on one area, as the chips that fly for it: at most three of the dearest
// value, then the others dearest first. Any number of room values serves.
inline constexpr int kMostDearestInRepeat = 3;
std::vector<int> RepeatChips(int64_t amount, std::span<const int> roomChips);

// The 1-based place of the first chip button of value `price` among `buttons`, or 0 when none has it.
int ButtonOf(std::span<const int> buttons, int64_t price);

}  // namespace hall::banker

/*
 * Breaks an amount greedily into chip values and adds such a list up again.
 */
#include "games/cards/common/chip_split.h"

#include <algorithm>
#include <functional>
#include <numeric>

namespace hall {

std::vector<int> SplitIntoChips(int64_t amount, std::span<const int> prices) {
  std::vector<int> values(prices.begin(), prices.end());
  // A value of 0 would never lower the amount and a negative one would raise it, so the loop below
  // would fill the pile.
  std::erase_if(values, [](int value) { return value <= 0; });
  std::ranges::sort(values, std::greater<>());
  std::vector<int> chips;
  for (const int value : values) {
    // With values 100, 50 and 10, an amount of 270 gives 100, 100, 50, 10, 10.
    for (; amount >= value && chips.size() < kMostChipsInSplit; amount -= value) chips.push_back(value);
  }
  return chips;
}

int64_t SumOfChips(std::span<const int> chips) {
  return std::accumulate(chips.begin(), chips.end(), int64_t{0});
}

}  // namespace hall

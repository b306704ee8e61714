// Splits an amount of chips into the chip values that a table shows, dearest first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace hall {

// Takes as many of each value as fit, from the dearest down, up to a pile that the table can show; what is
// left below the cheapest value, or beyond the pile, is not represented. `prices` may come in any order;
// values of 0 or less are passed over.
inline constexpr size_t kMostChipsInSplit = 500;
std::vector<int> SplitIntoChips(int64_t amount, std::span<const int> prices);

// The sum of a list of chip values.
int64_t SumOfChips(std::span<const int> chips);

}  // namespace hall

// Splits an amount of chips into the chip values that a table shows, dearest first.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace hall {

// Takes as many of each value as fit, from the dearest down; what is left below the cheapest value is not
// represented. `prices` may come in any order; values of 0 or less are passed over.
std::vector<int> SplitIntoChips(int64_t amount, std::span<const int> prices);

// The sum of a list of chip values.
int64_t SumOfChips(std::span<const int> chips);

}  // namespace hall

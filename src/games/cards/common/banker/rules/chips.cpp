/*
 * Turns amounts into chip values, and a chip value into the place of its button. LayOut leaves the
 * whole split to SplitIntoChips, while RepeatChips caps the dearest value itself and hands on only
 * the remainder.
 */
#include "games/cards/common/banker/rules/chips.h"

#include <algorithm>
#include <functional>

#include "games/cards/common/chip_split.h"

namespace hall::banker {
namespace {

std::vector<int> Dearest(std::span<const int> roomChips) {
  std::vector<int> values(roomChips.begin(), roomChips.end());
  std::erase_if(values, [](int value) { return value <= 0; });
  std::ranges::sort(values, std::greater<>());
  // Only equal neighbours are dropped here, so the sort has to come first.
  values.erase(std::unique(values.begin(), values.end()), values.end());
  return values;
}

}  // namespace

std::vector<int> LayOut(int64_t total, std::span<const int> roomChips) {
  return SplitIntoChips(total, roomChips);
}

std::vector<int> RepeatChips(int64_t amount, std::span<const int> roomChips) {
  const std::vector<int> values = Dearest(roomChips);
  if (values.empty() || amount <= 0) return {};
  std::vector<int> chips;
  const int64_t top = std::min<int64_t>(amount / values.front(), kMostDearestInRepeat);
  chips.insert(chips.end(), static_cast<size_t>(top), values.front());
  // Dearest chips above the cap are not made up in smaller ones: 5,500 with chips of 1,000 and 500
  // flies three of 1,000, and only 500 is left to split.
  const std::vector<int> rest = SplitIntoChips(amount % values.front(), std::span(values).subspan(1));
  chips.insert(chips.end(), rest.begin(), rest.end());
  return chips;
}

int ButtonOf(std::span<const int> buttons, int64_t price) {
  const auto found = std::ranges::find(buttons, price);
  return found == buttons.end() ? 0 : static_cast<int>(found - buttons.begin()) + 1;
}

}  // namespace hall::banker

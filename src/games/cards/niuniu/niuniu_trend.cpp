/*
 * Cuts one area's row of the record down to the places that a strip or panel can show.
 */
#include "games/cards/niuniu/niuniu_trend.h"

namespace hall::niuniu {

std::vector<std::optional<int>> TrendRow(std::span<const int> row, int count, int first, int columns) {
  std::vector<std::optional<int>> places(static_cast<size_t>(columns > 0 ? columns : 0));
  for (int i = 0; i < columns; ++i) {
    const int entry = first + i;
    // A row may be shorter than `count`, which comes from the first area, so both are checked
    // before the read. With six entries and five columns `first` is 1, and place 0 takes entry 1.
    if (entry < 0 || entry >= count || entry >= static_cast<int>(row.size())) continue;
    const int result = row[static_cast<size_t>(entry)];
    if (result == kWon || result == kLost) places[static_cast<size_t>(i)] = result;
  }
  return places;
}

}  // namespace hall::niuniu

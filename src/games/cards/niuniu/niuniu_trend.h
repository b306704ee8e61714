// Which results of an area's record the table shows: the newest `columns` on the strip, the whole record on
// the panel, each row read as far as it goes.
#pragma once

#include <optional>
#include <span>
#include <vector>

namespace hall::niuniu {

// An area's result in the record: won or lost against the banker; a draw leaves no entry.
inline constexpr int kWon = 2, kLost = 3;

// The first entry shown when the strip has `columns` places and the first area's record holds `count`.
inline int FirstShown(int count, int columns) { return count > columns ? count - columns : 0; }

// The picture numbers of one row's places from `first` on, counted on the first area's record of `count`;
// a place past the row's own end, or holding anything but a result, shows nothing.
std::vector<std::optional<int>> TrendRow(std::span<const int> row, int count, int first, int columns);

}  // namespace hall::niuniu

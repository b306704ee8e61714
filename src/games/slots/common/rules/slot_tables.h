// The fixed tables of the slot machines: the paylines (one row for each reel, 0 the bottom row), the pay
// tables (the multiple for a run of 1 to 5 of a symbol) and the colours of the drawn lines. Every table is
// plain data; a machine's setup names the ones it plays.
#pragma once

#include <array>
#include <span>

namespace hall::slots {

inline constexpr int kRows = 3;
inline constexpr int kMostReels = 5;
inline constexpr int kMostCells = kRows * kMostReels;

// The row of each reel on one line; a three-reel machine reads the first three.
using Payline = std::array<int, kMostReels>;
// The multiple of runs of 1 to 5.
using PayRow = std::array<int, kMostReels>;

struct LineColour {
  std::array<float, 3> top, bottom;  // 0 to 255
};

std::span<const Payline> ThirtyLines();
std::span<const Payline> NineLinesThreeReels();
std::span<const Payline> NineLinesA();
std::span<const Payline> NineLinesB();

std::span<const PayRow> StandardPays();
std::span<const PayRow> CsdPays();
std::span<const PayRow> NineLinePays();
std::span<const int> AllLikeMultiples();

std::span<const LineColour> LineColours();

// Free spins for 3, 4 and 5 scatters, as pairs (spins, scatters).
std::span<const int> FreeSpinScatterPairs();

}  // namespace hall::slots

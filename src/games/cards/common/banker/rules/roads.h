// The roads of the card tables' scoreboards, worked out from a list of round results: the big road (runs of
// equal results in columns of six rows, with tails), the three roads derived from it (big eye, small road,
// cockroach road), the bead road's cells and the round groups of a baccarat shoe. Everything is recomputed
// from the whole list each time; nothing here draws.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace hall::banker::roads {

inline constexpr int kRows = 6;

// One mark of a road: its code, the ties counted on it (big roads that count ties), and its cell, the
// column counted from 1 at the left and the row from 1 at the top to `kRows` at the bottom.
struct Mark {
  int code = 0;
  int ties = 0;
  int column = 1;
  int row = 1;
  bool operator==(const Mark&) const = default;
};
using Road = std::vector<Mark>;

// A big road of one mark per result, in order (red-black: 1 black, 2 red). Cells are not yet placed.
Road MarksOf(std::span<const int> results);

// A big road of the side results 1 and 2, with the results `tie` counted on the mark before them; ties
// before the first side result count on the first mark, and a list of ties only gives one mark of code 0
// carrying them all. Every other code (baccarat's pairs) is passed over. Cells are not yet placed.
Road MarksCountingTies(std::span<const int> results, int tie);

// Places every mark: the first at (1, 1); a run goes down its column and turns right into a tail where
// the cell below is taken, or would touch a cell of its own code at its left or under it; a new run starts
// on the top row right of the last run, one more column for every later column whose second row holds
// its code. A road without marks is left as it is.
void Place(Road& road);

// Places the marks and drops the oldest whole columns, laying the rest out again from column 1, until the
// last mark stands in column `columns` or before it.
void PlaceKeeping(Road& road, int columns);

// The position in `road` of the last mark whose cell is (column, row), or -1.
int MarkAt(const Road& road, int column, int row);

// The codes a derived road gives to a big road that repeats its pattern and to one that breaks it. The two
// families of tables use them the other way round.
struct Verdicts {
  int repeats = 0;
  int breaks = 0;
};
inline constexpr Verdicts kBaccaratVerdicts{.repeats = 1, .breaks = 2};
inline constexpr Verdicts kTrendVerdicts{.repeats = 2, .breaks = 1};

// The derived road that compares the placed big road `big` with the column `offset` places back (1 the big
// eye, 2 the small road, 3 the cockroach road): one mark from the big road's mark at (offset + 1, 2) or
// (offset + 2, 1), whichever comes first, on; none when neither cell is taken. Cells are not yet placed.
Road Derived(const Road& big, int offset, Verdicts verdicts);

// The bead road's cell of round `index` (from 0): six rounds a column, each column filled from the top.
Mark BeadCell(int index, int code = 0);

// The rounds of a baccarat list (1 banker, 2 player, 3 tie, 4 and 5 pairs): each round's pair codes, then
// its result. Codes waiting for a result at the end of the list form no round.
std::vector<std::vector<int>> RoundGroups(std::span<const int> codes);

// Drops whole columns of six rounds from the front while more than `keep` rounds remain, so that every
// round keeps its row.
template <class T>
void DropWholeColumns(std::vector<T>& rounds, std::size_t keep) {
  while (rounds.size() > keep) {
    const auto drop = rounds.size() < static_cast<std::size_t>(kRows) ? rounds.size() : kRows;
    rounds.erase(rounds.begin(), rounds.begin() + static_cast<std::ptrdiff_t>(drop));
  }
}

}  // namespace hall::banker::roads

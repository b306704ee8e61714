// The line judge of the machines that draw their own reels. Each line is walked from the first three
// columns: a run that starts at the left edge counts from three symbols on, one that reaches the right edge
// counts too (from column 1 only when it is four long), so a line pays both ways. The machines differ only
// in how a wild carries a run, what ends one and how two runs of one line and symbol are merged: those are
// their policies. The server pays; the runs say which cells to show.
#pragma once

#include <span>
#include <vector>

#include "games/slots/common/rules/slot_tables.h"

namespace hall::slots {

// The symbols of a flat result: five columns of three rows, cell column + 5 × row, row 0 at the top.
inline constexpr int kEdgeColumns = 5;

struct EdgeRun {
  int line = 0;    // index in the payline table
  int start = 0;   // the first column of the run
  int count = 0;   // columns in the run
  int symbol = 0;  // the symbol the run pays on

  bool operator==(const EdgeRun&) const = default;
};

struct EdgePolicy {
  // The run's symbol once `next` joins a run of `type`, or -1 when `next` ends it.
  int (*carry)(int type, int next) = nullptr;
  // Whether a counting run of these symbols is kept; none keeps every run.
  bool (*keeps)(std::span<const int> symbols) = nullptr;
  // Of two runs of one line and one symbol: with a pay table the better paid one keeps the first one's
  // place (a run the table does not pay is never recorded); without, the longer one stays and a longer new
  // run goes to the end of the list.
  std::span<const PayRow> pays;  // by the symbol itself
};

// The winning runs of `cells` (15 symbols) on the first `lanes` lines of `lines`, in the order found.
std::vector<EdgeRun> EdgeRuns(std::span<const int> cells, std::span<const Payline> lines, int lanes,
                              const EdgePolicy& policy);

// Csd: 11 the gold wild, 12 the silver wild, 10 the scatter that no wild stands in for. A run led by wilds
// takes the first plain symbol after them; a run of wilds alone is the silver wild's when one is in it.
EdgePolicy CsdEdges();
inline constexpr int kCsdScatter = 10, kCsdGoldWild = 11, kCsdSilverWild = 12;
// Shz: 10 the wild, which carries any run.
EdgePolicy ShzEdges();
inline constexpr int kShzWild = 10;
// Five elements: 9 the wild; a run that mixes the wild with an element (10 to 14) does not count.
EdgePolicy FiveElementsEdges();
inline constexpr int kFiveElementsWild = 9, kFirstElement = 10, kLastElement = 14;

// What the whole screen shows on the Shz and five-elements machines: the symbol when all fifteen are one,
// 11 when all are heroes (4 to 6) and 12 when all are weapons (7 to 9) without being one; -1 otherwise. A
// wild counts only as itself.
inline constexpr int kAllHeroes = 11, kAllWeapons = 12;
int AllIdentical(std::span<const int> cells);

// Csd's all-alike symbol of a mega win: that of the first run on a plain symbol, or of the last run when
// every run is of wilds or scatters; `kept` when there is no run.
int CsdAllLikeSymbol(std::span<const EdgeRun> runs, int kept);

// The flat cell of a run's column on its line.
int EdgeCell(const EdgeRun& run, std::span<const Payline> lines, int column);

}  // namespace hall::slots

/*
 * Turns result codes into the marks of a table's roads. MarksOf or MarksCountingTies makes the
 * marks, Place or PlaceKeeping gives them columns and rows, and Derived reads those positions, so
 * the big road must be placed before it. Derived marks come back with a code only and need placing
 * in turn. BeadCell and RoundGroups stand apart from that chain and work from the codes alone.
 */
#include "games/cards/common/banker/rules/roads.h"

#include <algorithm>
#include <array>

namespace hall::banker::roads {
namespace {

bool IsSide(int code) { return code == 1 || code == 2; }

// The cells of a road while it is laid out; 0 is an empty cell, anything outside the grid reads empty.
class Grid {
 public:
  int columns() const { return static_cast<int>(columns_.size()); }
  void Append() { columns_.push_back({}); }
  int At(int column, int row) const {
    if (column < 1 || column > columns() || row < 1 || row > kRows) return 0;
    return columns_[static_cast<std::size_t>(column - 1)][static_cast<std::size_t>(row - 1)];
  }
  void Put(Mark& mark, int column, int row) {
    while (columns() < column) Append();
    columns_[static_cast<std::size_t>(column - 1)][static_cast<std::size_t>(row - 1)] = mark.code;
    mark.column = column;
    mark.row = row;
  }

 private:
  std::vector<std::array<int, kRows>> columns_;
};

}  // namespace

Road MarksOf(std::span<const int> results) {
  Road road;
  road.reserve(results.size());
  for (const int code : results) road.push_back({.code = code});
  return road;
}

Road MarksCountingTies(std::span<const int> results, int tie) {
  Road road;
  int ties = 0;
  std::size_t consumed = results.size();
  for (std::size_t i = 0; i < results.size(); ++i) {
    const int code = results[i];
    if (i == consumed) continue;
    if (code == tie) {
      ++ties;
      if (road.empty()) {
        // Ties before the first side result go on that result's mark, made early here; consumed
        // then keeps the loop from adding it twice. Tie, 1, tie gives one mark of code 1 with two
        // ties, and a record of ties only gives one mark of code 0.
        const auto first = std::find_if(results.begin(), results.end(), IsSide);
        road.push_back({.code = first == results.end() ? 0 : *first});
        consumed = static_cast<std::size_t>(first - results.begin());
      }
      road.back().ties = ties;
    } else if (IsSide(code)) {
      road.push_back({.code = code});
      ties = 0;
    }
  }
  return road;
}

void Place(Road& road) {
  if (road.empty()) return;
  Grid grid;
  grid.Put(road.front(), 1, 1);
  int head = 1;  // the column in which the current run started
  for (std::size_t i = 1; i < road.size(); ++i) {
    Mark& mark = road[i];
    const Mark& previous = road[i - 1];
    const int v = mark.code;
    const int pc = previous.column, pr = previous.row;
    if (v != previous.code) {
      int skipped = 0;
      // Each later column whose row 2 already holds this side moves the new run's start one column
      // on: with head 2 and such cells in columns 3 and 4, it starts in column 5.
      for (int c = head + 1; c <= grid.columns(); ++c) skipped += grid.At(c, 2) == v;
      head = head + 1 + skipped;
      grid.Put(mark, head, 1);
      continue;
    }
    const bool free_below = pr < kRows && grid.At(pc, pr + 1) == 0;
    bool down = false;
    if (head == 1) {
      down = free_below;
    } else if (pr <= kRows - 2) {
      // The run turns right early rather than go down beside or onto a cell of its own side left
      // by an older tail.
      down = free_below && grid.At(pc - 1, pr + 1) != v && grid.At(pc, pr + 2) != v;
    } else if (pr == kRows - 1) {
      down = free_below && grid.At(head - 1, kRows) != v;
    }
    if (down) {
      grid.Put(mark, pc, pr + 1);
    } else {
      // A run turning right in row 1 takes the top of the next column, so head must follow, or the
      // next run could start on that same cell.
      if (pr == 1) ++head;
      grid.Put(mark, pc + 1, pr);
    }
  }
}

void PlaceKeeping(Road& road, int columns) {
  for (;;) {
    Place(road);
    if (road.empty() || road.back().column <= columns) return;
    // With 20 columns and the last mark in column 23 this is 3, and the marks of columns 1 to 3
    // go. What remains may lay out differently, so it is placed and measured again.
    const int oldest_kept = road.back().column - columns;
    std::erase_if(road, [oldest_kept](const Mark& m) { return m.column <= oldest_kept; });
  }
}

int MarkAt(const Road& road, int column, int row) {
  for (std::size_t i = road.size(); i-- > 0;) {
    if (road[i].column == column && road[i].row == row) return static_cast<int>(i);
  }
  return -1;
}

Road Derived(const Road& big, int offset, Verdicts verdicts) {
  const auto starts = [offset](const Mark& m) {
    return (m.column == offset + 1 && m.row == 2) || (m.column == offset + 2 && m.row == 1);
  };
  const auto start = std::find_if(big.begin(), big.end(), starts);
  Road derived;
  if (start == big.end()) return derived;
  for (auto it = start; it != big.end(); ++it) {
    const Mark& e = *it;
    // A mark left of the start cells has no column to compare with.
    if (!((e.column >= offset + 1 && e.row >= 2) || e.column >= offset + 2)) continue;
    const Mark& q = *(it - 1);
    int code;
    if (e.row == 1) {
      // A new column judges the one before it. With offset 1, a mark at column 3 following one at
      // column 2, row 2 looks at column 1: exactly two cells there give repeats, one or three give
      // breaks.
      const int c = e.column - offset - 1;
      code = MarkAt(big, c, q.row + 1) >= 0 ? verdicts.breaks
             : MarkAt(big, c, q.row) >= 0   ? verdicts.repeats
                                            : verdicts.breaks;
    } else {
      // With offset 1, a mark at column 2, row 3 looks at column 1: a column ending at row 2 gives
      // breaks, one reaching row 3 or ending at row 1 gives repeats.
      const int c = e.column - offset;
      code = MarkAt(big, c, e.row) >= 0       ? verdicts.repeats
             : MarkAt(big, c, e.row - 1) >= 0 ? verdicts.breaks
                                              : verdicts.repeats;
    }
    derived.push_back({.code = code});
  }
  return derived;
}

Mark BeadCell(int index, int code) {
  return {.code = code, .column = index / kRows + 1, .row = index % kRows + 1};
}

std::vector<std::vector<int>> RoundGroups(std::span<const int> codes) {
  std::vector<std::vector<int>> groups;
  std::vector<int> pending;
  for (const int code : codes) {
    pending.push_back(code);
    // A group closes on 1, 2 or 3, or at its third code, and codes left open at the end are
    // dropped: 4, 5, 1, 2, 4 gives the groups 4, 5, 1 and 2.
    if (code == 1 || code == 2 || code == 3 || pending.size() == 3) {
      groups.push_back(std::move(pending));
      pending.clear();
    }
  }
  return groups;
}

}  // namespace hall::banker::roads

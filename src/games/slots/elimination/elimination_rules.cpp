/*
 * Works out one step of the cascade as plain arithmetic on boards. EliminationMatches marks the
 * cells to clear, DropPlan turns a flat refill list into new symbols per reel, and Dropped and
 * RefillList give the board and the list that follow from them. Nothing is kept between calls: the
 * caller carries the mask from one to the next. Row 0 is the bottom row, but flat lists start with
 * the top row, so row indices are flipped between the two.
 */
#include "games/slots/elimination/elimination_rules.h"

namespace hall::slots {

int Matches::CountIn(int reel) const {
  int count = 0;
  for (const bool cell : cleared[static_cast<size_t>(reel)]) count += cell ? 1 : 0;
  return count;
}

int Matches::Count() const {
  int count = 0;
  for (int reel = 0; reel < kMostReels; ++reel) count += CountIn(reel);
  return count;
}

Matches EliminationMatches(const Grid& grid, const Specials& specials, std::vector<MatchRun>* runs) {
  Matches matches;
  if (grid.reels < 3) return matches;
  const auto hits = [&](int reel, int symbol) {
    std::array<bool, kRows> rows{};
    for (int row = 0; row < kRows; ++row) {
      const int shown = grid.at(reel, row);
      rows[static_cast<size_t>(row)] = shown == symbol || shown == specials.wild;
    }
    return rows;
  };
  const auto any = [](const std::array<bool, kRows>& rows) { return rows[0] || rows[1] || rows[2]; };
  const auto record = [&](int reel, const std::array<bool, kRows>& rows) {
    for (int row = 0; row < kRows; ++row) {
      if (rows[static_cast<size_t>(row)])
        matches.cleared[static_cast<size_t>(reel)][static_cast<size_t>(row)] = true;
    }
  };
  // Two starts showing the same symbol give two runs, but their shared cells are marked only once.
  for (int start = 0; start < kRows; ++start) {
    const int symbol = grid.at(0, start);
    if (symbol == specials.scatter) continue;
    const auto second = hits(1, symbol), third = hits(2, symbol);
    if (!any(second) || !any(third)) continue;
    matches.cleared[0][static_cast<size_t>(start)] = true;
    record(1, second);
    record(2, third);
    int reels = 3;
    for (; reels < grid.reels; ++reels) {
      const auto next = hits(reels, symbol);
      if (!any(next)) break;
      record(reels, next);
    }
    if (runs) runs->push_back({symbol, reels});
  }
  return matches;
}

std::optional<Refill> DropPlan(std::span<const int> typeList, const Matches& cleared, int reels) {
  if (static_cast<int>(typeList.size()) < reels * kRows) return std::nullopt;
  Refill refill;
  for (int reel = 0; reel < reels; ++reel) {
    auto& column = refill[static_cast<size_t>(reel)];
    for (int row = 0; row < kRows; ++row) {
      // With 5 reels and 3 rows, the bottom cell of reel 1 is entry 1 + 5 * 2 = 11 and its top
      // cell is entry 1.
      const int entry = typeList[static_cast<size_t>(reel + reels * (kRows - 1 - row))];
      if (entry > 0) column.push_back(entry);
    }
    if (static_cast<int>(column.size()) != cleared.CountIn(reel)) return std::nullopt;
  }
  return refill;
}

Grid Dropped(const Grid& grid, const Matches& cleared, const Refill& refill) {
  Grid after = grid;
  for (int reel = 0; reel < grid.reels; ++reel) {
    int row = 0;
    for (int from = 0; from < kRows; ++from) {
      // Reads come from the untouched grid, so packing cannot overwrite a tile still to be moved.
      if (!cleared.at(reel, from)) after.at(reel, row++) = grid.at(reel, from);
    }
    for (const int symbol : refill[static_cast<size_t>(reel)]) {
      if (row < kRows) after.at(reel, row++) = symbol;
    }
  }
  return after;
}

std::vector<int> RefillList(const Matches& cleared, const Refill& refill, int reels) {
  std::vector<int> list(static_cast<size_t>(reels * kRows), 0);
  for (int reel = 0; reel < reels; ++reel) {
    // With 3 rows and 2 cleared tiles, one tile stays in row 0 and the first new symbol rests in
    // row 1.
    int row = kRows - cleared.CountIn(reel);
    for (const int symbol : refill[static_cast<size_t>(reel)]) {
      if (row < kRows) list[static_cast<size_t>(reel + reels * (kRows - 1 - row))] = symbol;
      ++row;
    }
  }
  return list;
}

}  // namespace hall::slots

// What the elimination machine clears and how its board refills. The server uses the same rule, so the
// client clears exactly the tiles that the server paid.
//
// A match starts at a tile of the first reel (not a scatter) and needs its symbol, or a wild, on each of
// the next two reels; it goes on over the following reels while each shows the symbol or a wild. Every
// such tile of the run's reels is cleared, on the first reel only the starting one. A wild on the first
// reel matches only wilds. Scatters are never cleared.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "games/slots/common/rules/slot_rules.h"

namespace hall::slots {

struct Matches {
  std::array<std::array<bool, kRows>, kMostReels> cleared{};

  bool at(int reel, int row) const { return cleared[static_cast<size_t>(reel)][static_cast<size_t>(row)]; }
  int CountIn(int reel) const;
  int Count() const;
  bool Any() const { return Count() > 0; }
};

struct MatchRun {
  int symbol = 0;
  int reels = 0;  // how many reels from the left the run covers
};

// The positions that the starts of the first reel clear, each once, and the runs that clear them.
Matches EliminationMatches(const Grid& grid, const Specials& specials, std::vector<MatchRun>* runs = nullptr);

// The new symbols of each reel, in the order they land (the lowest first): a refill's flat list, read
// reel by reel from the bottom row up, keeping the entries above 0. None when the list is not a whole
// board or a reel's new symbols are not as many as its cleared tiles: such a refill cannot be dropped.
using Refill = std::array<std::vector<int>, kMostReels>;
std::optional<Refill> DropPlan(std::span<const int> typeList, const Matches& cleared, int reels);

// The board after the drop: on each reel the tiles left fall to the bottom in their order, the new ones
// stack above them.
Grid Dropped(const Grid& grid, const Matches& cleared, const Refill& refill);

// The refill's flat list of the new symbols, each at the place where it comes to rest.
std::vector<int> RefillList(const Matches& cleared, const Refill& refill, int reels);

}  // namespace hall::slots

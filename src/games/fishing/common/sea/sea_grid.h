// The sea cut into squares, each listing the fish that a bullet standing in it might touch, so that a bullet
// tests a few fish rather than all of them. It is laid anew whenever the fish have moved; once its lists have
// grown to the crowd it allocates nothing.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "games/fishing/common/sea/fish.h"

namespace hall {

class SeaGrid {
 public:
  static constexpr float kSquare = 64;

  // Every fish that can be hit, in the sea's order, in each square that its chain of circles, grown by
  // `reach`, covers. Squares beyond the sea's edge are those at its edge.
  void Lay(const std::vector<std::unique_ptr<SeaFish>>& fishes, float reach);
  // In the sea's order: those that a point within `reach` of them might touch. A point beyond the edge looks
  // in the square at the edge.
  std::span<SeaFish* const> Near(Vec2 point) const;

 private:
  struct Span {
    int firstColumn, lastColumn, firstRow, lastRow;
  };
  Span Covered(const SeaFish& fish, float reach) const;
  int Square(int column, int row) const { return row * columns_ + column; }

  int columns_ = 0, rows_ = 0;
  // Where the list of each square begins in `entries_`; one more, for the end of the last.
  std::vector<int> starts_;
  std::vector<SeaFish*> entries_;
  // The fish that can be hit, as the first pass found them, with what each covers.
  std::vector<SeaFish*> laid_;
  std::vector<Span> spans_;
};

}  // namespace hall

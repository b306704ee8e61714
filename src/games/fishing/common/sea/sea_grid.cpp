#include "games/fishing/common/sea/sea_grid.h"

#include <algorithm>
#include <cmath>

namespace hall {
namespace {

const int kColumns = static_cast<int>(std::ceil(kSeaSize.x / SeaGrid::kSquare));
const int kRows = static_cast<int>(std::ceil(kSeaSize.y / SeaGrid::kSquare));

// Against the rounding of the edges of what a fish covers.
constexpr float kSlack = 1;

int Clamped(float coordinate, int count) {
  // Also whatever is not a number ends at an edge.
  const float square = std::floor(coordinate / SeaGrid::kSquare);
  if (!(square >= 0)) return 0;
  return square >= static_cast<float>(count) ? count - 1 : static_cast<int>(square);
}

}  // namespace

SeaGrid::Span SeaGrid::Covered(const SeaFish& fish, float reach) const {
  const Vec2 centre = fish.position();
  const float extent = fish.Reach() + reach + kSlack;
  return {Clamped(centre.x - extent, columns_), Clamped(centre.x + extent, columns_),
          Clamped(centre.y - extent, rows_), Clamped(centre.y + extent, rows_)};
}

void SeaGrid::Lay(const std::vector<std::unique_ptr<SeaFish>>& fishes, float reach) {
  columns_ = kColumns;
  rows_ = kRows;
  starts_.assign(static_cast<size_t>(columns_ * rows_ + 1), 0);
  spans_.clear();
  laid_.clear();
  // First the length of each square's list, then each fish in its place, in the sea's order. What tells
  // whether a fish can be hit and what it covers lie in its first line.
  for (size_t i = 0; i < fishes.size(); ++i) {
    if (i + kPrefetchDistance < fishes.size()) Prefetch(fishes[i + kPrefetchDistance].get());
    const auto& fish = fishes[i];
    if (!fish->CanBeHit()) continue;
    laid_.push_back(fish.get());
    const Span span = spans_.emplace_back(Covered(*fish, reach));
    for (int row = span.firstRow; row <= span.lastRow; ++row) {
      for (int column = span.firstColumn; column <= span.lastColumn; ++column)
        ++starts_[Square(column, row) + 1];
    }
  }
  for (size_t square = 1; square < starts_.size(); ++square) starts_[square] += starts_[square - 1];
  entries_.resize(static_cast<size_t>(starts_.back()));
  // `starts_` walks each square's fill point forwards, and is put back after.
  for (size_t next = 0; next < laid_.size(); ++next) {
    const Span& span = spans_[next];
    for (int row = span.firstRow; row <= span.lastRow; ++row) {
      for (int column = span.firstColumn; column <= span.lastColumn; ++column)
        entries_[static_cast<size_t>(starts_[Square(column, row)]++)] = laid_[next];
    }
  }
  for (size_t square = starts_.size() - 1; square > 0; --square) starts_[square] = starts_[square - 1];
  starts_[0] = 0;
}

std::span<SeaFish* const> SeaGrid::Near(Vec2 point) const {
  if (columns_ == 0) return {};
  const auto square = static_cast<size_t>(Square(Clamped(point.x, columns_), Clamped(point.y, rows_)));
  const auto first = static_cast<size_t>(starts_[square]);
  return std::span(entries_).subspan(first, static_cast<size_t>(starts_[square + 1]) - first);
}

}  // namespace hall

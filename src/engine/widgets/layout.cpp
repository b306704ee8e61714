/*
 * Places an object's children in lines. Reposition collects the children that take part and hands
 * them to Place: Grid works out positions from the index alone, while FlowLayout measures the
 * children, breaks them into lines and then moves them. Both reckon from the top left with y
 * running down, and flip y only when they write a position.
 */
#include "engine/widgets/layout.h"

#include <algorithm>

#include "engine/base/type.h"
#include "engine/scene/object.h"
#include "engine/widgets/bounds.h"

namespace hall {
namespace {

// Layouts count from the top left, with y running down.
constexpr Vec2 kDownwards{1, -1};

// PivotOffset counts y upwards from the bottom, so it is turned round here: the top left gives (0,
// 0) and the bottom right (1, 1).
Vec2 FromTopLeft(Pivot pivot) { return {PivotOffset(pivot).x, 1 - PivotOffset(pivot).y}; }

struct Cell {
  Object* item;
  Bounds bounds;
  // Along the line. It starts as the child's own extent, and EqualiseColumns may raise it.
  float length;
};

using Line = std::vector<Cell>;

// Here and below, `along` is the index of the axis that a line runs on: 0 for x, 1 for y.
std::vector<Line> BreakIntoLines(const FlowLayout& layout, const std::vector<Object*>& items, int along) {
  std::vector<Line> lines;
  float used = 0;
  for (Object* item : items) {
    Bounds bounds = BoundsInParent(*item);
    // A child that covers nothing still gets a place, of size zero at its own position.
    if (bounds.empty()) bounds.Include(Vec2(item->localPosition()));
    const float length = bounds.Size()[along];
    // With maxLength 100 and spacing 10, lengths of 40, 40 and 20 bring `used` to 50, then 100,
    // and the third wraps. A child longer than maxLength gets a line to itself. A maxPerLine of 0
    // matches no line, as each holds at least one cell.
    if (lines.empty() || std::ssize(lines.back()) == layout.maxPerLine ||
        (layout.maxLength > 0 && used + length > layout.maxLength)) {
      lines.emplace_back();
      used = 0;
    }
    lines.back().push_back({item, bounds, length});
    used += length + layout.spacing[along];
  }
  return lines;
}

// Lengths of 30, 50 and 60, 20 both become 60, 50. The wrapping is already settled by then, so a
// table's lines may end up longer than maxLength.
void EqualiseColumns(std::vector<Line>& lines) {
  std::vector<float> longest;
  for (const Line& line : lines) {
    longest.resize(std::max(longest.size(), line.size()));
    for (size_t place = 0; place < line.size(); ++place)
      longest[place] = std::max(longest[place], line[place].length);
  }
  for (Line& line : lines) {
    for (size_t place = 0; place < line.size(); ++place) line[place].length = longest[place];
  }
}

Vec2 Measure(const Line& line, Vec2 spacing, int along) {
  Vec2 size{0};
  for (const Cell& cell : line) {
    size[along] += cell.length + spacing[along];
    size[1 - along] = std::max(size[1 - along], cell.bounds.Size()[1 - along]);
  }
  // The loop adds one gap too many. This relies on the line having a cell, which BreakIntoLines
  // ensures.
  size[along] -= spacing[along];
  return size;
}

}  // namespace

void Layout::Reposition() {
  items_.clear();
  for (const auto& child : object().children()) {
    if (!child->doomed() && (child->activeSelf() || !skipInactive)) items_.push_back(child.get());
  }
  Place(items_);
}

void Layout::OnLateUpdate() {
  if (automatic) Reposition();
}

void Grid::Place(const std::vector<Object*>& items) {
  const int count = static_cast<int>(items.size());
  const int perLine = maxPerLine > 0 ? std::min(maxPerLine, count) : count;
  // Has to come before the divisions below, as perLine is 0 without children.
  if (count == 0) return;
  const auto cell = [this](int place, int line) {
    return arrangement == Arrangement::Horizontal ? Vec2(place, line) : Vec2(line, place);
  };
  // The pivot in cells, between the first and the last. Five children at three to a line end at
  // cell (2, 1), so a centred pivot is (1, 0.5), and with cells of 100 the first child goes to
  // (-100, 50).
  const Vec2 origin = cell(perLine - 1, (count - 1) / perLine) * FromTopLeft(pivot);
  for (int index = 0; index < count; ++index) {
    items[index]->SetLocalXY((cell(index % perLine, index / perLine) - origin) * cellSize * kDownwards);
  }
}

void FlowLayout::Place(const std::vector<Object*>& items) {
  const int along = arrangement == Arrangement::Horizontal ? 0 : 1;
  const int across = 1 - along;
  std::vector<Line> lines = BreakIntoLines(*this, items, along);
  if (alignColumns) EqualiseColumns(lines);

  size_ = {};
  for (const Line& line : lines) {
    const Vec2 lineSize = Measure(line, spacing, along);
    size_[along] = std::max(size_[along], lineSize[along]);
    size_[across] += lineSize[across] + (&line == &lines.front() ? 0 : spacing[across]);
  }

  // A first pass has found the size of the whole, which the pivot needs before any child can move.
  Vec2 corner = -size_ * FromTopLeft(pivot);
  for (const Line& line : lines) {
    Vec2 room = Measure(line, spacing, along);
    // Without columns, each line is aligned by its own length: under a centred pivot, lines of 300
    // and 200 start at -150 and -100. Columns need a common start.
    corner[along] = -(alignColumns ? size_ : room)[along] * FromTopLeft(pivot)[along];
    for (const Cell& cell : line) {
      // From here the room is that of one cell: its length along the line, the line's thickness
      // across.
      room[along] = cell.length;
      const Vec2 topLeft = (corner + (room - cell.bounds.Size()) * FromTopLeft(itemAlignment)) * kDownwards;
      // Moves the child by the distance between its covered area and the target, as that area
      // needn't begin at its origin. A child at x 10 that covers from -40 goes to 50 to start at
      // 0.
      cell.item->SetLocalXY(Vec2(cell.item->localPosition()) + topLeft -
                            Vec2(cell.bounds.min.x, cell.bounds.max.y));
      corner[along] += cell.length + spacing[along];
    }
    corner[across] += room[across] + spacing[across];
  }
}

void Layout::Describe(Type<Layout>& type) {
  type.Field("arrangement", &Layout::arrangement);
  type.Field("maxPerLine", &Layout::maxPerLine);
  type.Field("pivot", &Layout::pivot);
  type.Field("skipInactive", &Layout::skipInactive);
  type.Field("automatic", &Layout::automatic);
  type.Method("Reposition", &Layout::Reposition);
}

void Grid::Describe(Type<Grid>& type) {
  type.Base<Layout>();
  type.Field("cellSize", &Grid::cellSize);
}

void FlowLayout::Describe(Type<FlowLayout>& type) {
  type.Base<Layout>();
  type.Field("spacing", &FlowLayout::spacing);
  type.Field("maxLength", &FlowLayout::maxLength);
  type.Field("itemAlignment", &FlowLayout::itemAlignment);
  type.Field("alignColumns", &FlowLayout::alignColumns);
}

}  // namespace hall

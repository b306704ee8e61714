// Components that place their object's children in lines, in child order: once when they start, and
// whenever `Reposition` is called. Lines run to the right and downwards.
#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/widgets/widget.h"

namespace hall {

class Layout : public Component {
 public:
  enum class Arrangement { Horizontal, Vertical };

  Arrangement arrangement = Arrangement::Horizontal;  // The way that each line runs.
  int maxPerLine = 0;                                 // 0: no limit.
  Pivot pivot = Pivot::TopLeft;                       // The point of the whole that lies on the origin.
  bool skipInactive = true;
  bool automatic = false;  // Repositions every frame.

  // At once. Children that are about to be destroyed take no place.
  void Reposition();

  static void Describe(Type<Layout>& type);

 protected:
  virtual void Place(const std::vector<Object*>& items) = 0;

  void OnStart() override { Reposition(); }
  void OnLateUpdate() override;

 private:
  std::vector<Object*> items_;  // Kept only for its memory.
};

// Equal cells. The pivot counts from the children's origins: at the top left, the first child lies
// on the grid's origin. A negative cell size runs the other way.
class Grid : public Layout {
 public:
  Vec2 cellSize{100, 100};

  static void Describe(Type<Grid>& type);

 protected:
  void Place(const std::vector<Object*>& items) override;
};

// Children of unequal size, each taking the room that its widgets cover. The pivot counts from their
// outer edges, and also aligns lines of unequal length.
class FlowLayout : public Layout {
 public:
  Vec2 spacing{0};
  float maxLength = 0;                // A line that would grow beyond it wraps. 0: no limit.
  Pivot itemAlignment = Pivot::Left;  // Where a child lies across a line that is thicker than it.
  bool alignColumns = false;          // A table: each place is as long as its longest child in any line.

  // Of the whole, as last placed.
  Vec2 size() const { return size_; }

  static void Describe(Type<FlowLayout>& type);

 protected:
  void Place(const std::vector<Object*>& items) override;

 private:
  Vec2 size_{0};
};

}  // namespace hall

// What the batcher works out for each run of a drawable's geometry, kept by the drawable from frame to frame:
// it holds while the geometry, the run's picture and how large it shows on screen stay, so that a sprite
// that only moves is placed without working it out again.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/picture.h"

namespace hall {

// Where the shared sheet found a texture's copy last time, which spares it the search next time.
struct SheetHint {
  void* copy = nullptr;
  uint64_t generation = 0;
};

struct RunPlan {
  // What it was worked out for: the geometry's revision and layout, the axes, and the drawable's count of
  // changes to its materials, while which the run's picture and how its material maps it stand. What the run
  // names lies apart (`RunNames`), read only once that count has moved.
  uint64_t revision = 0;
  uint64_t layout = 0;
  uint64_t axes = 0;  // what placing told the matrix's first three columns by (`Placing::axes`)

  // What it found.
  const Texture* texture = nullptr;  // before any move to the shared sheet
  Vec2 uvScale{1};
  Vec2 uvOffset{0};
  SheetHint sheetHint;

  // Where the run was last written into the frame, whose memory keeps it from frame to frame. Written again
  // in the same place, it finds its indices there still, and its vertices too unless what places or colours
  // them has changed (`RunNames::colouring`).
  struct Written {
    uint64_t frame = 0;  // the batcher's number for it; 0 for none
    uint32_t firstVertex = 0;
    uint32_t firstIndex = 0;
  } written;

  // The smaller parts of both, packed: what it found of the run's vertices and copy, and the size on screen,
  // the materials and the material's ripple that it was worked out for.
  uint32_t firstVertex = 0;
  uint32_t lastVertex = 0;
  float pixelsPerUnit = 0;
  uint32_t materials = 0;  // `Placing::materials`
  int8_t level = -1;       // of the copy in the sheet; -1 for none
  bool ripple : 1 = false;
  bool repeats : 1 = false;
  bool coloured : 1 = false;  // the vertices were last written as `RunNames::colouring` says
  bool numbered : 1 = false;  // `materials` holds a number of them
};
// What a run that is only moved reads and writes of it fills less than two lines.
static_assert(sizeof(RunPlan) <= 104);

// What a run names and what its vertices were last written with besides the geometry, apart from its plan:
// read only where the drawable's materials may have changed, or by a run whose plan holds.
struct RunNames {
  // The run's own texture or else its material's picture, whose owner tells that no newcomer has since
  // taken a freed one's address, and how the material maps it.
  const void* source = nullptr;
  std::weak_ptr<const void> sourceOwner;
  Vec2 materialScale{1};
  Vec2 materialOffset{0};

  struct Colouring {
    bool additive = false;
    Vec3 origin{0};  // the matrix's last column, of which the fourth is always 1
    uint32_t tint = 0;
    uint32_t effect = 0;
    Vec2 uvScale{1};  // with the move to the sheet
    Vec2 uvOffset{0};

    bool operator==(const Colouring&) const = default;
  } colouring;
  bool depths = false;  // some vertex was last written off the plane z = 0
};

// One for each run, in the geometry's order; the first lies here, for most have one run. `revision` counts
// the geometry's rebuilds, and `layout` those that changed more than where its vertices lie: its triangles,
// their uv and colours. What the runs name lies in a piece of its own, taken once the first is planned.
struct RunPlans {
  uint64_t revision = 1;
  uint64_t layout = 1;
  RunPlan first;
  std::vector<RunPlan> more;
  std::unique_ptr<RunNames[]> names;  // one for each plan, or none

  void Resize(size_t count) {
    const size_t plans = count > 1 ? count : 1;
    if (plans == more.size() + 1) return;
    if (names) {
      auto kept = std::make_unique<RunNames[]>(plans);
      std::move(names.get(), names.get() + std::min(plans, more.size() + 1), kept.get());
      names = std::move(kept);
    }
    more.resize(plans - 1);
  }
  RunPlan& operator[](size_t i) { return i == 0 ? first : more[i - 1]; }
  RunNames& NamesOf(size_t i) {
    if (!names) names = std::make_unique<RunNames[]>(more.size() + 1);
    return names[i];
  }
};

}  // namespace hall

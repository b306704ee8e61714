// Walks the world once a frame, puts what is visible in painting order (see draw_order.h) and has it
// batched, camera by camera. Owned by the renderer; it allocates nothing once warm.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/batcher.h"
#include "engine/render/draw_order.h"

namespace hall {

class Camera;
class Drawable;
class Panel;

class DrawList {
 public:
  // Leaves a last pass open, in screen points, for the overlay.
  void Build();

  Batcher& batcher() { return batcher_; }

 private:
  // What an object hands down to its children.
  struct Inherited {
    Standing standing;
    float alpha = 1;
    int layer = 0;
    uint32_t firstEdge = 0;
    uint32_t edgeCount = 0;
  };
  struct Item {
    Drawable* drawable;
    Inherited state;
  };
  struct Ranked {
    int panelDepth;
    int depth;
    float nearness;
    uint32_t item;

    auto operator<=>(const Ranked&) const = default;
  };

  void Visit(const Object& object, Inherited state);
  void AddClip(const Panel& panel, Inherited& state);
  void Rank(const Camera& camera);
  void Paint(const Camera& camera);

  Batcher batcher_;
  std::vector<Camera*> cameras_;
  std::vector<Item> items_;  // in tree order
  std::vector<ClipEdge> edges_;
  std::vector<Ranked> ranked_;
};

}  // namespace hall

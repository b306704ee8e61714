// Walks the world once a frame, puts what is visible in painting order (see draw_order.h) and has it
// batched, camera by camera. Owned by the renderer; it allocates nothing once warm.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/batcher.h"
#include "engine/render/clipper.h"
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
  // A panel that the walk passed, with what its clip edges came from.
  struct PanelSeen {
    const Panel* panel;
    bool clip;
    Mat4 toWorld;
    Rect rect;
    Vec2 softness;
  };
  // One camera's order of the items, which stands while the items do, unless some lie outside every panel.
  struct Ranking {
    const Camera* camera = nullptr;
    uint32_t layerMask = 0;
    uint64_t walk = 0;  // of the items it ranks
    bool outsidePanels = false;
    std::vector<Ranked> order;
  };

  // Whether the last walk's items, edges and panels still hold.
  bool WalkStands() const;
  void Walk();
  void Visit(const Object& object, Inherited state);
  void AddClip(const Panel& panel, Inherited& state);
  void Rank(const Camera& camera, Ranking& ranking);
  void Paint(const Camera& camera, const Ranking& ranking);

  Batcher batcher_;
  std::vector<Camera*> cameras_;
  std::vector<Item> items_;  // in tree order
  std::vector<ClipEdge> edges_;
  std::vector<PanelSeen> panels_;
  std::vector<Ranking> rankings_;  // one for each camera; it only grows
  const Object* walkedTop_ = nullptr;
  uint64_t walkedShape_ = 0;  // the objects' shape revision that the walk saw
  uint64_t walks_ = 0;
};

}  // namespace hall

// Walks the world, puts what is visible in painting order (see draw_order.h) and has it batched, camera by
// camera; the walk and the order stand from frame to frame while the tree does. Owned by the renderer; it
// allocates nothing once warm.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/batcher.h"
#include "engine/render/clipper.h"
#include "engine/render/draw_order.h"

namespace hall {

class Camera;
class Drawable;
class Panel;
class Visual;

class DrawList {
 public:
  // Leaves a last pass open, in screen points, for the overlay.
  void Build();

  Batcher& batcher() { return batcher_; }

 private:
  static constexpr uint32_t kNoFade = UINT32_MAX;

  // What an object hands down to its children.
  struct Inherited {
    Standing standing;
    float alpha = 1;
    int layer = 0;
    uint32_t firstEdge = 0;
    uint32_t edgeCount = 0;
    uint32_t fade = kNoFade;  // of the nearest object on or above with visuals
  };
  // An object with visuals that the walk passed: what its alpha comes from, so that a change of alphas alone
  // can be followed without a walk. Its visuals lie in `fadeVisuals_`, a null one standing for a clip area
  // that shuts.
  struct Fade {
    uint32_t parent;
    uint32_t firstVisual;
    uint32_t visualCount;
    float alpha;  // its own and all above it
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
  // What painted a drawable last time, for one that has not changed but for where it stands: its run's
  // vertices painted in its own space, which are only placed again. It holds while the walk, the drawable's
  // geometry, its materials, its alpha and the axes and scale it is drawn at stay.
  struct Kept {
    uint64_t walk = 0;  // none but this walk's drawables are sure to be alive
    const Drawable* drawable = nullptr;
    const Object* object = nullptr;
    uint64_t revision = 0;
    uint32_t materialRevision = 0;
    uint32_t axesRevision = 0;  // of the object, whose axes it was drawn at
    // To the bit: the alpha and scale it was drawn at.
    std::array<float, 2> alphaAndScale{};
    // In the ranking's kept vertices and indices.
    uint32_t firstVertex = 0, vertexCount = 0, vertexRoom = 0;
    uint32_t firstIndex = 0, indexCount = 0, indexRoom = 0;
    uint32_t misses = 0;  // the frames in a row in which it did not hold
    KeptRun run;
  };
  // One camera's order of the items, which stands while the items do, unless some lie outside every panel;
  // and what it painted at each place in that order.
  struct Ranking {
    const Camera* camera = nullptr;
    uint32_t layerMask = 0;
    uint64_t walk = 0;  // of the items it ranks
    bool outsidePanels = false;
    std::vector<Ranked> order;
    std::vector<Kept> kept;  // it only grows
    uint64_t keptWalk = 0;   // of what the two below hold
    std::vector<FrameVertex> keptVertices;
    std::vector<uint32_t> keptIndices;
  };

  // Whether the last walk's items, edges and panels still hold.
  bool WalkStands() const;
  void Walk();
  // Brings the items' alphas up to date after a change of alphas alone; false where that shows or hides
  // something, which takes a walk.
  bool Refade();
  void Visit(const Object& object, Inherited state);
  void AddClip(const Panel& panel, Inherited& state);
  void Rank(const Camera& camera, Ranking& ranking);
  // Puts the ranked items, which come in tree order, in painting order.
  void Sort(std::vector<Ranked>& ranked);
  void Paint(const Camera& camera, Ranking& ranking);
  static bool Holds(const Kept& kept, const Drawable& drawable, float alpha, float pixelsPerUnit);
  void Keep(Ranking& ranking, Kept& kept, const Drawable& drawable, float alpha, float pixelsPerUnit);

  Batcher batcher_;
  std::vector<Camera*> cameras_;
  std::vector<Item> items_;  // in tree order
  std::vector<ClipEdge> edges_;
  std::vector<PanelSeen> panels_;
  std::vector<Fade> fades_;  // in tree order
  std::vector<const Visual*> fadeVisuals_;
  std::vector<Ranking> rankings_;  // one for each camera; it only grows
  std::vector<Ranked> sorted_;     // sorting's own
  const Object* walkedTop_ = nullptr;
  uint64_t walkedShape_ = 0;  // the objects' shape revision that the walk saw
  uint64_t fadedAlphas_ = 0;  // the visuals' alpha revision that the items' alphas follow
  uint64_t walks_ = 0;
  bool walkedNow_ = false;  // in this frame, so that what changes every frame is not kept
};

}  // namespace hall

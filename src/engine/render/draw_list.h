// Walks the world, puts what is visible in painting order (see draw_order.h) and has it batched, camera by
// camera; the walk and the order stand from frame to frame while the tree does, and where only parts of it
// change, only those are walked again and put in their place. Owned by the renderer; it allocates nothing
// once warm.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/packed_heap.h"
#include "engine/render/batcher.h"
#include "engine/render/clipper.h"
#include "engine/render/draw_order.h"
#include "engine/scene/object.h"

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
  // Whether the last Build walked the whole tree.
  bool walkedWhole() const { return walkedNow_; }
  // How many entries of the last walk's lists the last Build's patch wrote elsewhere than where they lay.
  uint32_t patchMoved() const { return patchMoved_; }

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
    uint32_t kept;         // what painted it last time, in the ranking's
    bool painted = false;  // what is kept there holds its vertices, as of this walk
    bool rebuilt = false;  // not painted, and its geometry was rebuilt in the last frame that painted it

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
  // What an object was handed but its alpha, which a patch does not compare.
  struct Given {
    Standing standing;
    int layer;
    uint32_t firstEdge, edgeCount, fade;
  };
  // An active object that the walk passed, and where what it and all below it gave begins in each list.
  struct Node {
    const Object* object;
    uint32_t end;  // the node after all below it
    uint32_t item, fade, fadeVisual, edge, panel, parent;
    // What it was handed when it was walked afresh; its fade and first edge move with the places of what
    // they name.
    Given given;
  };
  // One of a walk's lists, which a patch rewrites where it lies: what it has written lies before `size()`,
  // and what it has still to take of the last walk from `read_` on, each where the last walk had it but for
  // those that the writing reached, which wait in `spill_`, in order. A run taken over moves down to where
  // the writing stands, once, or stays where it lies; where the patch writes more than it has taken, what it
  // reaches is set aside, and each run after that moves up by as much, once, until a stretch that shrank
  // gives that room back: what moves is what lies between where the list grew and where it shrank again,
  // not all that follows.
  template <typename T>
  class WalkList {
   public:
    uint32_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    T* data() { return list_.data(); }
    const T* data() const { return list_.data(); }
    T* begin() { return data(); }
    T* end() { return data() + size_; }
    const T* begin() const { return data(); }
    const T* end() const { return data() + size_; }
    T& operator[](size_t i) { return list_[i]; }
    const T& operator[](size_t i) const { return list_[i]; }
    T& back() { return list_[size_ - 1]; }
    // Takes back what was just written from `size` on.
    void Shorten(uint32_t size) { size_ = size; }
    void push_back(T value) {
      if (size_ == free_) {
        if (lies_ == last_) {
          if (size_ == list_.size()) list_.push_back(value);
          list_[size_] = value;
          free_ = static_cast<uint32_t>(list_.size());
          ++size_;
          return;
        }
        SetAside(size_ + 1);
      }
      list_[size_++] = value;
    }
    void clear() {
      list_.clear();
      spill_.clear();
      size_ = read_ = lies_ = last_ = free_ = spillFirst_ = moved_ = 0;
    }

    // For a patch: the last walk's list becomes what is still to be taken.
    void Reread() {
      list_.resize(size_);
      spill_.clear();
      last_ = size_;
      size_ = read_ = lies_ = free_ = spillFirst_ = moved_ = 0;
    }
    const T& Old(uint32_t i) const { return i < lies_ ? spill_[spillFirst_ + (i - read_)] : list_[i]; }
    // What lies before `end` of the last walk is not read again.
    void Pass(uint32_t end) {
      if (end <= read_) return;
      if (end < lies_) {
        spillFirst_ += end - read_;
        read_ = end;
        return;
      }
      if (lies_ != read_) {
        spill_.clear();
        spillFirst_ = 0;
      }
      read_ = lies_ = end;
      free_ = end < last_ ? end : static_cast<uint32_t>(list_.size());
    }
    // Moves the last walk's entries from `first` to `end` to where the writing stands; how far on that lies.
    uint32_t Take(uint32_t first, uint32_t end) {
      Pass(first);
      const uint32_t at = size_;
      if (at != first) moved_ += end - first;
      // What was set aside comes first, then what still lies where it lay.
      const uint32_t waiting = lies_ - read_;
      const uint32_t fromSpill = std::min(end - first, waiting);
      if (fromSpill == end - first) {
        if (size_ + fromSpill > free_) SetAside(size_ + fromSpill);
        std::copy_n(spill_.begin() + spillFirst_, fromSpill, list_.begin() + size_);
        size_ += fromSpill;
        Pass(end);
        return at - first;
      }
      const uint32_t lying = end - first - fromSpill;  // from `lies_` on
      const uint32_t written = size_ + fromSpill;      // where those go
      if (written <= lies_) {
        // The room before them holds what was set aside: they move down, or stay.
        std::copy_n(spill_.begin() + spillFirst_, fromSpill, list_.begin() + size_);
        if (written != lies_)
          std::copy(list_.begin() + lies_, list_.begin() + (lies_ + lying), list_.begin() + written);
        size_ = written + lying;
        Pass(end);
        return at - first;
      }
      // They move up: what they reach past their own end is set aside in turn.
      const uint32_t up = written - lies_;
      const uint32_t reached = std::min(last_, end + up);  // the last walk's end lies at or after `end`
      aside_.assign(list_.begin() + end, list_.begin() + reached);
      if (written + lying > list_.size()) list_.resize(written + lying);
      std::copy_backward(list_.begin() + lies_, list_.begin() + (lies_ + lying),
                         list_.begin() + (written + lying));
      std::copy_n(spill_.begin() + spillFirst_, fromSpill, list_.begin() + size_);
      spill_.swap(aside_);
      spillFirst_ = 0;
      size_ = written + lying;
      read_ = end;
      lies_ = reached;
      free_ = lies_ < last_ ? lies_ : static_cast<uint32_t>(list_.size());
      return at - first;
    }
    // The patch has taken all it will.
    void Done() {
      list_.resize(size_);
      spill_.clear();
      read_ = lies_ = last_ = free_ = size_;
      spillFirst_ = 0;
    }
    // How many of the last walk's entries the patch wrote elsewhere than where they lay.
    uint32_t moved() const { return moved_; }

   private:
    // The writing goes on up to `upTo`: what still lies where it lay before that waits, in turn, to be taken.
    void SetAside(uint32_t upTo) {
      const uint32_t reached = std::min(last_, std::max(lies_, upTo));
      if (spillFirst_ == spill_.size()) {
        spill_.clear();
        spillFirst_ = 0;
      }
      spill_.insert(spill_.end(), list_.begin() + lies_, list_.begin() + reached);
      lies_ = reached;
      if (upTo > list_.size()) list_.resize(upTo);
      free_ = lies_ < last_ ? lies_ : static_cast<uint32_t>(list_.size());
    }

    PackedList<T> list_;
    PackedList<T> spill_, aside_;  // what the writing reached, from `spillFirst_` on
    uint32_t size_ = 0;
    uint32_t read_ = 0;  // the first of the last walk's entries still to be taken
    uint32_t lies_ = 0;  // those from here on lie where they lay; those before, from `read_`, are set aside
    uint32_t last_ = 0;  // where the last walk's entries end
    uint32_t free_ = 0;  // where the writing may go up to without setting anything aside
    uint32_t spillFirst_ = 0;
    uint32_t moved_ = 0;
  };
  // What a walk found, in tree order.
  struct Found {
    WalkList<Node> nodes;  // and one past the last, where every list ends
    WalkList<Item> items;
    WalkList<ClipEdge> edges;
    WalkList<PanelSeen> panels;
    WalkList<Fade> fades;
    WalkList<const Visual*> fadeVisuals;
    // The objects below which the walk found others, whose matrices painting reads through theirs.
    WalkList<const Object*> parents;

    void Clear();
    void Each(const auto& act) {
      act(nodes);
      act(items);
      act(edges);
      act(panels);
      act(fades);
      act(fadeVisuals);
      act(parents);
    }
  };
  // Of an object, for a walk that redoes part of the last one.
  enum class Mark : uint8_t { None, Above, Changed };
  // What painted a drawable last time, for one that has not changed but for where it stands: its run's
  // vertices painted in its own space, which are only placed again. It holds while the walk, the drawable's
  // geometry, its materials, its alpha and the axes and scale it is drawn at stay. What painting it again
  // reads fills two lines; what only keeping it afresh reads lies apart (`KeptRoom`).
  struct Kept {
    // None but this walk's drawables are sure to be alive: the order made afresh after a walk lets go of
    // every one.
    const Drawable* drawable = nullptr;
    const Object* object = nullptr;
    uint64_t revision = 0;
    uint32_t materialRevision = 0;
    uint32_t axesRevision = 0;  // of the object, whose axes it was drawn at
    // To the bit: the alpha and scale it was drawn at.
    std::array<float, 2> alphaAndScale{};
    // In the ranking's kept vertices and indices.
    uint32_t firstVertex = 0, vertexCount = 0;
    uint32_t firstIndex = 0, indexCount = 0;
    // Of its places: its own room, at firstVertex, or the same places that another one's room holds.
    uint32_t firstPlace = 0;
    bool asksDrawable = true;  // painting it asks its drawable whether it is outdated or where it lies
    KeptRun run;
  };
  // Of the same place: the room that it holds in the kept vertices and indices, for this walk's, and where
  // its run's picture lies in the sheet.
  struct KeptRoom {
    uint32_t vertexRoom = 0, indexRoom = 0;
    bool placesShared = false;  // others read its room's places, which it may then never write again
    KeptCopy copy;
  };
  // One camera's order of the items, which stands while the items do, unless some lie outside every panel;
  // and what it painted at each place in that order.
  struct Ranking {
    const Camera* camera = nullptr;
    uint32_t layerMask = 0;
    uint64_t items = 0;  // the revision of the items it ranks
    bool outsidePanels = false;
    PackedList<Ranked> order;
    PackedList<Kept> kept;       // it only grows
    PackedList<KeptRoom> rooms;  // one for each of those
    PackedList<uint32_t> freeKept;
    uint64_t keptWalk = 0;         // of the rooms and of what the three below hold
    uint64_t drawableChanges = 0;  // `Drawable::Changes()` as it was last painted
    // The kept vertices' places in their own space apart from the rest of them, which a run that is only
    // moved again does not read.
    PackedList<Vec3> keptPlaces;
    PackedList<KeptVertex> keptVertices;
    PackedList<uint32_t> keptIndices;
    // The room of places that the last run kept with places unlike those before it wrote, and where in
    // `kept` that run lies: a run kept with the same places, to the bit, reads that room rather than its
    // own, so that a scene's many sprites of one size share one copy, which stays in the cache.
    uint32_t sharedPlaces = 0, sharedPlaceCount = 0;  // no count, none
    uint32_t sharedBy = 0;
  };

  // Notes where the panels that clip have moved, or changed their area or softness.
  void NoteMovedClips();
  void Walk();
  // Walks again what the marks say changed, and takes the rest from the last walk.
  void Patch();
  // Brings the items' alphas up to date; what that shows or hides is marked to be walked again.
  void Refade();
  // Brings the walked objects' matrices up to date, each after its parent, once something moved.
  void PlaceWalked();
  void Visit(const Object& object, Inherited state);
  // An object's own part of a visit: false when nothing below it shows.
  bool VisitOwn(const Object& object, Inherited& state);
  uint32_t Enter(const Object& object, const Inherited& state);
  // Closes the visit of the object entered at `node`; it stays among the parents where it has nodes below.
  void Leave(uint32_t node);
  // Where the children of `object` were walked in the last walk, from the node `first` to `end`.
  void PatchChildren(const Object& object, const Inherited& state, uint32_t first, uint32_t end);
  void Patch(const Object& object, Inherited state, uint32_t node);
  // The last walk's nodes from `node` to `end`, neighbours with all below them, handed `state` now; `stands`
  // where each of them was handed the same fade and edges last time, in the same places.
  void Copy(uint32_t node, uint32_t end, const Inherited& state, bool stands);
  // Nothing before the last walk's `node`, in any list, is read again.
  void Pass(uint32_t node);
  Mark MarkOf(const Object& object) const;
  void AddClip(const Panel& panel, Inherited& state);
  void Rank(const Camera& camera, Ranking& ranking);
  // The last order, with the items that went taken out and the new ones put in place; false when that
  // cannot be.
  bool Rerank(const Camera& camera, Ranking& ranking);
  // Puts the ranked items, which come in tree order, in painting order.
  void Sort(PackedList<Ranked>& ranked);
  void Paint(const Camera& camera, Ranking& ranking);
  static bool Holds(const Kept& kept, const Drawable& drawable, const Object& object, float alpha,
                    float pixelsPerUnit);
  // The same for a drawable that has not changed since it was kept.
  static bool HoldsPlace(const Kept& kept, const Object& object, float alpha, float pixelsPerUnit);
  // Whether the place's entry was noted for the drawable.
  static bool NotedFor(Kept& kept, const Drawable& drawable);
  // Asks for what Holds reads of the drawable.
  static void PrefetchChecked(const Drawable& drawable);
  // What it is drawn at, and with Keep, what it was painted as.
  void Note(Kept& kept, const Drawable& drawable, float alpha, float pixelsPerUnit);
  // `vertices`: the drawable's as painted, wherever they lie.
  bool Keep(Ranking& ranking, Kept& kept, const Drawable& drawable, std::span<const Vertex> vertices,
            float alpha, float pixelsPerUnit);

  static constexpr uint32_t kGone = UINT32_MAX;

  Batcher batcher_;
  VertexRoom movedRoom_;
  std::vector<Camera*> cameras_;
  Found found_;  // while a patch rewrites it, with what is still to be taken of the last walk
  std::vector<Object::ShapeMark> marks_;
  std::vector<const Object*> changed_, above_;  // sorted, for a patch
  // A bit for each of those, by MarkedBit: at least eight for each, so that few others share one.
  std::vector<uint64_t> marked_;
  int markedShift_ = 52;
  size_t MarkedBit(const Object& object) const {
    return (reinterpret_cast<uintptr_t>(&object) >> 4) * 0x9e3779b97f4a7c15u >> markedShift_;
  }
  bool Marked(const Object& object) const {
    const size_t bit = MarkedBit(object);
    return (marked_[bit / 64] >> bit % 64 & 1) != 0;
  }
  // From the last walk's items to this one's: kGone for those that went. With the runs of those taken over.
  PackedList<uint32_t> itemMap_;
  std::vector<uint64_t> refaded_;                         // Refade's own
  PackedList<std::pair<uint32_t, uint32_t>> takenItems_;  // first and count, in order
  bool patched_ = false;                                  // the items are the last ones, patched
  std::vector<Ranking> rankings_;                         // one for each camera; it only grows
  PackedList<Ranked> sorted_;                             // sorting's own
  PackedList<Ranked> fresh_;                              // reranking's own
  const Object* walkedTop_ = nullptr;
  uint64_t walkedShape_ = 0;  // the objects' shape revision that the walk saw
  uint64_t fadedAlphas_ = 0;  // the visuals' alpha revision that the items' alphas follow
  uint64_t placedMoves_ = 0;  // the objects' count of moves that the walked matrices were brought up to
  uint64_t walks_ = 0;        // whole ones: no other frees a drawable that the last one found
  uint64_t itemsRevision_ = 0;
  bool walkedNow_ = false;  // in this frame, so that what changes every frame is not kept
  uint32_t patchMoved_ = 0;
};

}  // namespace hall

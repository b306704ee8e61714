// The nets that a sea has out at once, shown a few objects for all of them: hundreds burst in a busy sea, and
// as effects of their own each would be two objects, a burst of bubbles, a picture and a clip, which a frame
// reads all of. Here a net is a few words, its bubbles a few more, and those that came out one after another
// are drawn together: their bubbles first, then their pictures in the order in which they came out.
//
// A kind shows the nets of one effect's template, which must be of the plain shape that the nets' are: a
// burst of bubbles on its root, and one child with a picture and the clip that scales, turns and fades it
// (see `NetKind::For`). Each net moves as that effect's copy would, frame by frame, and goes back the same
// number of seconds after it burst, on the frame on which a delayed tween of those seconds would call. The
// nets lie where the copies would, among whatever else their parent holds: each object of a show holds the
// nets that came out while it was its parent's last child, and the next net after anything else came in goes
// to an object put after it.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/base/ref.h"
#include "engine/render/drawable.h"

namespace hall {

class Nets;

class NetKind {
 public:
  // The look of that template's nets; null for a template of another shape.
  static std::unique_ptr<NetKind> For(const Object& prototype, float seconds);
  NetKind(const NetKind&) = delete;
  NetKind& operator=(const NetKind&) = delete;

  // What the clip moves of the picture: a key's time and numbers, by the clip's stretches.
  struct Track {
    std::vector<float> times;
    std::vector<float> values;
    std::vector<Ease> eases;  // of each stretch
    float At(float time) const;
  };
  // What a burst throws out, as its particle system would.
  struct Bursting {
    int count = 0;
    Vec2 area{0};
    float direction = 0, spread = 0;
    Vec2 life{1}, speed{0}, size{0}, rotation{0};
    Vec2 gravity{0};
    float drag = 0, endScale = 1, fadeIn = 0, fadeOut = 0;
    float playback = 1;
    float tallness = 1;
  };
  // The bubbles of a net draw their chances as its copy from the effects' pool would, each copy on from
  // where its last net left it, and the pool hands out the first of those resting, so that a net's bubbles
  // are those that its effect would have thrown out.
  struct Chance {
    uint32_t chance = 0;
    uint32_t scene = 0;
  };
  // What the objects of a kind share.
  struct Look {
    std::string name;  // of the template
    int layer = 0;
    double seconds = 0;
    float length = 0;  // of the clip
    Vec3 meshPlace{0};
    Vec3 scale{1};  // where the clip moves none of these
    float turn = 0, alpha = 1;
    Track scaleTrack, turnTrack, alphaTrack;
    bool scales = false, turns = false, fades = false;
    std::vector<Vertex> picture;  // the picture's triangles, as its own copy would build them
    std::vector<uint32_t> pictureIndices;
    bool quad = false;  // the picture is one quad, of a sprite's corners and triangles
    Bursting burst;
    Material bubbleMaterial, pictureMaterial;
    Color bubbleColor;
    int bubbleDepth = 0, pictureDepth = 0;
    std::vector<Chance> chances;
    std::set<uint32_t> resting;  // the copies that hold no net
  };

 private:
  friend class NetShow;
  NetKind() = default;

  std::shared_ptr<Look> look_;
};

// The nets of the kinds whose bubbles look alike, under one parent.
class NetShow : public Tracked {
 public:
  explicit NetShow(Object& parent) : parent_(parent) {}
  NetShow(const NetShow&) = delete;
  NetShow& operator=(const NetShow&) = delete;
  // Lets go of its objects.
  ~NetShow() override;

  // Whether its nets' bubbles and pictures are drawn as those of that kind are.
  bool Takes(const NetKind& kind) const;
  // One more of that kind, at that place of the parent.
  void Add(const NetKind& kind, Vec2 place);
  // Those out.
  size_t size() const;

 private:
  Ref<Object> parent_;
  std::shared_ptr<const NetKind::Look> first_;  // the first kind that it took
  std::vector<Ref<Nets>> held_;
};

class NetBubbles;

// The nets of a kind that one object holds, drawn as their pictures.
class Nets : public Drawable {
 public:
  // A busy sea's nets come and go in every frame, so that their runs are laid out afresh in most.
  Nets() { KeepsNoPlans(); }

  void Add(const std::shared_ptr<NetKind::Look>& look, Vec2 place);
  size_t size() const { return nets_.size(); }
  bool InWorldSpace() const override { return true; }

 protected:
  void OnUpdate() override;
  void Build(Geometry& geometry) override;
  // The pictures to painting's room, which stays in the cache, as the Build would make them, where each is
  // one quad: those share their triangles.
  bool MoveVerticesTo(VertexRoom& room) override;
  std::span<const uint32_t> IndicesApart() const override;
  std::span<const Geometry::Run> RunsApart() const override { return paintedRuns_; }
  const Material& MaterialAt(size_t index) const override;

 private:
  friend class NetBubbles;
  friend class NetShow;

  struct Net {
    Vec2 place;
    double since = 0;     // the clock when it burst
    float time = 0;       // into its clip
    float bubbling = -1;  // the age of its bubbles; below nothing until they come out
    uint32_t copy = 0;    // in its look's chances
    uint16_t kind = 0;    // in `kinds_`
    bool waits = false;   // it came out while the updates were under way, and moves from the next
  };
  struct Bubble {
    Vec2 place, velocity;  // at birth, from the net's place
    Vec2 axis;
    float size, life;
  };

  void Step();
  void GoBack();
  // Calls `draw(net, look, toWorld, shown)` for each net whose picture shows, in order: the matrix that
  // takes its picture's corners to the world, and the alpha of its vertices.
  template <class Draw>
  void EachPicture(const Draw& draw) const;
  // Throws out the bubbles of the net, from that place in `bubbles_` on.
  void Burst(const Net& net, size_t first);
  // Writes the quads of the bubbles out now, as many as it says, with room for all of theirs.
  uint32_t PlaceBubbles(Vertex* quads) const;
  Mat4 NetToWorld(const Net& net) const;
  static float Between(uint32_t& chance, Vec2 range);

  std::vector<std::shared_ptr<NetKind::Look>> kinds_;  // of the nets it has held
  NetBubbles* bubbles_ = nullptr;
  double clock_ = 0;  // counted as BriefEffects counts it
  uint64_t steppedIn_ = UINT64_MAX;
  std::deque<Net> nets_;
  std::deque<Bubble> bubbleList_;  // its burst's count for each net, in the same order
  uint32_t paintedQuads_ = 0;      // of the pictures that painting was last handed, and their runs
  std::vector<Geometry::Run> paintedRuns_, runsNow_;
};

// The bubbles of the nets beside it, drawn before their pictures.
class NetBubbles : public Drawable {
 public:
  bool InWorldSpace() const override { return true; }
  bool ShowsParticles() const override;

 protected:
  void Build(Geometry& geometry) override;
  bool MoveVerticesTo(VertexRoom& room) override;
  std::span<const uint32_t> IndicesApart() const override;

 private:
  friend class Nets;
  friend class NetShow;
  void Moved() { MarkDirty(); }
  const Nets* nets_ = nullptr;
  uint32_t builtQuads_ = 0;  // that painting was last handed
};

}  // namespace hall

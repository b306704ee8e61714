// Throws out small copies of its material's picture, in the xy plane of its object. A pair of numbers
// is a range from which each particle draws its own value.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/drawable.h"

namespace hall {

class ParticleSystem : public Drawable {
 public:
  enum class Source {
    Box,   // anywhere in `area`
    Disc,  // anywhere in the ellipse that fills `area`
    Ring,  // on that ellipse
  };

  bool playOnEnable = true;
  bool prewarm = false;  // starts as if it had already run for a particle's life
  float delay = 0;
  int burst = 0;  // particles at the start of each round
  int maxParticles = 300;

  Source source = Source::Box;
  Vec2 area{0};
  float direction = 90;  // degrees anticlockwise from the right
  float spread = 360;    // the whole angle around the direction
  bool outward = false;  // away from the centre, in place of the direction; a negative speed draws inward

  Vec2 life{1, 1};
  Vec2 speed{100, 100};
  Vec2 size{32, 32};  // the width; the height follows the picture
  Vec2 rotation{0, 0};
  Vec2 spin{0, 0};            // degrees a second
  Vec2 tumble{0, 0};          // degrees a second about its own upright, as a coin turns
  std::vector<Color> colors;  // each particle takes one of them

  // What a frame reads of the system lies from here to the end, with its particles.
  bool loop = true;
  bool worldSpace = false;  // particles stay behind when the object moves
  bool alongMotion = false;
  float duration = 1;  // of one round of emission
  float playbackSpeed = 1;
  float rate = 20;  // particles a second
  Vec2 gravity{0};
  float drag = 0;              // the share of its speed lost in a second, roughly
  Color endColor{1, 1, 1, 1};  // multiplied in more and more over its life
  float endScale = 1;
  float fadeIn = 0;  // shares of its life
  float fadeOut = 0.3f;

  ParticleSystem() { ReadsInFrame(&loop, &particles_ + 1); }

  // These act on the systems on and below this object. Play starts a new round and keeps living particles;
  // Stop lets them die out.
  void Play();
  void Stop();
  void Clear();

  void Emit(int count);
  bool IsPlaying() const { return emitting_ || !particles_.empty(); }
  int ParticleCount() const { return static_cast<int>(particles_.size()); }

  bool InWorldSpace() const override { return worldSpace; }

  static void Describe(Type<ParticleSystem>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  void Build(Geometry& geometry) override;
  // As many particles as the last Build drew lie in the same quads.
  bool MoveVertices(Geometry& geometry) override;

 private:
  // What a particle is given at birth, apart from its clock.
  struct Particle {
    Vec3 position;  // at birth
    Vec2 velocity;  // at birth
    Color color;
    float size, scale, rotation, spin, tumble;
    Vec2 axis;  // its heading while it does not spin, nor turn along its motion
  };
  // What the step reads and writes of a particle: it ages them all and lets go of those whose life is over.
  struct Clock {
    float age, life;
  };
  struct Born {
    Clock clock;
    Particle particle;
  };
  // In the order of their births, each one's clock apart from the rest of it, so that a step reads the
  // clocks alone: the clocks of the first few lie within the system itself beside what its step reads of
  // it (a net's bubbles are four), their other parts after them, so that a frame finds them among the
  // system's own lines rather than through one more pointer; beyond those, all of them lie on the heap.
  // Clearing keeps the room.
  class Particles {
   public:
    Particles() = default;
    Particles(const Particles&) = delete;
    Particles& operator=(const Particles&) = delete;

    Clock* clocks() { return moreClocks_ ? moreClocks_.get() : clocksWithin_.data(); }
    const Clock* clocks() const { return moreClocks_ ? moreClocks_.get() : clocksWithin_.data(); }
    Particle* particles() { return more_ ? more_.get() : within_.data(); }
    const Particle* particles() const { return more_ ? more_.get() : within_.data(); }
    size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    void clear() { count_ = 0; }
    void push_back(const Born& born) {
      if (count_ == room_) Grow();
      clocks()[count_] = born.clock;
      particles()[count_++] = born.particle;
    }
    // Lets go of those from `first` on.
    void erase(size_t first) { count_ = static_cast<uint32_t>(first); }

   private:
    static constexpr uint32_t kWithin = 4;

    void Grow();

    std::unique_ptr<Clock[]> moreClocks_;
    std::unique_ptr<Particle[]> more_;
    uint32_t count_ = 0;
    uint32_t room_ = kWithin;
    std::array<Clock, kWithin> clocksWithin_;
    std::array<Particle, kWithin> within_;
  };

  void Start();
  void Advance(float seconds);
  void EmitDue(float seconds);
  Born NewParticle();
  Vec2 BirthPlace();
  // What every particle of one drawing reads, taken out of the system once for all of them.
  struct Drawing {
    Color color;
    Color endColor;
    bool plainEnd;  // the end colour is white, and changes nothing
    bool alongMotion;
    bool dragged;  // by enough to count
    Vec2 gravity;
    Vec2 terminal;  // the velocity that drag and gravity settle at
    float drag, endScale, fadeIn, fadeOut;
    float tallness;  // of the picture, to its width
  };
  // What placing one particle worked out that the next one often shares.
  struct Recent;
  Drawing DrawingNow() const;
  static Color32 ColorOf(const Particle& particle, const Drawing& drawing, float lived);
  // Writes where the particle's quad stands now and its colour, over a quad laid out by Build: bottom left,
  // top left, top right, bottom right.
  static void Place(const Particle& particle, Clock clock, const Drawing& drawing, Recent& recent,
                    Vertex* quad);
  // Where the particle's width lies and how much of it shows, for one that spins, tumbles or turns along
  // its motion.
  struct Turn {
    Vec2 axis;
    float tumbled;
  };
  static Turn TurnOf(const Particle& particle, float age, const Drawing& drawing, const Recent& recent);
  // Places every particle, in four vertices each.
  void PlaceAll(Vertex* quads) const;
  float Between(Vec2 range);

  bool emitting_ = false;
  bool burstDue_ = false;
  float time_ = 0;  // in the round; negative during the delay
  float owed_ = 0;  // the fraction of a particle that the rate has earned
  uint32_t chance_ = 0;
  uint32_t scene_ = 0;  // the scene in which `chance_` was seeded
  Particles particles_;
};

}  // namespace hall

// Throws out small copies of its material's picture, in the xy plane of its object. A pair of numbers
// is a range from which each particle draws its own value.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/drawable.h"

namespace hall {

// Each begins a line of memory, so that what its frame reads lies in as few lines as it fills (see below).
class alignas(PackedHeap::kLine) ParticleSystem : public Drawable {
 public:
  enum class Source {
    Box,   // anywhere in `area`
    Disc,  // anywhere in the ellipse that fills `area`
    Ring,  // on that ellipse
  };

  bool playOnEnable = true;
  bool prewarm = false;  // starts as if it had already run for a particle's life
  bool outward = false;  // away from the centre, in place of the direction; a negative speed draws inward
  float delay = 0;
  int burst = 0;  // particles at the start of each round
  int maxParticles = 300;

  Source source = Source::Box;
  Vec2 area{0};
  float direction = 90;  // degrees anticlockwise from the right
  float spread = 360;    // the whole angle around the direction

  Vec2 life{1, 1};
  Vec2 speed{100, 100};

 private:
  uint32_t chance_ = 0;

 public:
  Vec2 rotation{0, 0};

  // What a frame reads of the system lies from here on, in four whole lines: what placing the particles
  // reads of the system; what its step reads, with the particles' count and clocks; and what placing reads
  // of each particle, of which a net's bubbles are four, two to a line.
 public:
  alignas(PackedHeap::kLine) bool worldSpace = false;  // particles stay behind when the object moves
  bool alongMotion = false;
  Vec2 gravity{0};
  float drag = 0;              // the share of its speed lost in a second, roughly
  Color endColor{1, 1, 1, 1};  // multiplied in more and more over its life
  float endScale = 1;
  float fadeIn = 0;  // shares of its life
  float fadeOut = 0.3f;
  // This only fills the line.
  Vec2 size{32, 32};  // the width; the height follows the picture

 private:
  uint32_t builtQuads_ = 0;  // that painting was last handed, by a Build or apart
  uint32_t scene_ = 0;       // the scene in which `chance_` was seeded

 public:
  alignas(PackedHeap::kLine) bool loop = true;

 private:
  bool emitting_ = false;
  bool burstDue_ = false;
  bool plain_ = true;  // every particle alive looks as `Looks{}` does

 public:
  float duration = 1;  // of one round of emission
  float playbackSpeed = 1;
  float rate = 20;  // particles a second

 private:
  float time_ = 0;  // in the round; negative during the delay
  float owed_ = 0;  // the fraction of a particle that the rate has earned

  // What placing reads of every particle, as it was given at birth.
  struct Particle {
    Vec2 position;  // at birth
    Vec2 velocity;  // at birth
    float size, rotation;
    Vec2 axis;  // its heading while it does not spin, nor turn along its motion
  };
  // The rest of what it was given, which most particles share: none of a net's bubbles has a colour of
  // its own, a depth, a scale, a spin or a tumble.
  struct Looks {
    Color color{1, 1, 1, 1};
    float depth = 0;
    float scale = 1;
    float spin = 0, tumble = 0;
  };
  // What the step reads and writes of a particle: it ages them all and lets go of those whose life is over.
  struct Clock {
    float age, life;
  };
  struct Born {
    Clock clock;
    Particle particle;
    Looks looks;
  };
  // In the order of their births, each one's clock, what placing reads and its looks apart, so that a
  // step reads the clocks alone and placing what the looks add only where some particle has them. The
  // first few lie within the system, so that a frame finds them among its own lines rather than through
  // one more pointer; beyond those, all of them lie in one piece of the objects' heap, clocks first, which
  // the room of the clocks within points to, so that the step's line leads to it. Clearing keeps the room.
  class Particles {
   public:
    Particles() = default;
    Particles(const Particles&) = delete;
    Particles& operator=(const Particles&) = delete;
    ~Particles() { Free(); }

    // Those within until they outgrow them, which the room tells without a look at the pointers.
    Clock* clocks() { return room_ > kWithin ? more_.clocks : clocksWithin_.data(); }
    const Clock* clocks() const { return room_ > kWithin ? more_.clocks : clocksWithin_.data(); }
    Particle* particles() { return room_ > kWithin ? more_.particles : particlesWithin_.data(); }
    const Particle* particles() const { return room_ > kWithin ? more_.particles : particlesWithin_.data(); }
    Looks* looks() { return room_ > kWithin ? more_.looks : looksWithin_.data(); }
    const Looks* looks() const { return room_ > kWithin ? more_.looks : looksWithin_.data(); }
    size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    bool outgrown() const { return room_ > kWithin; }
    void clear() { count_ = 0; }
    void push_back(const Born& born) {
      if (count_ == room_) Grow();
      clocks()[count_] = born.clock;
      particles()[count_] = born.particle;
      looks()[count_++] = born.looks;
    }
    // Lets go of those from `first` on.
    void erase(size_t first) { count_ = static_cast<uint32_t>(first); }
    // Where what placing reads of those within ends.
    const void* WithinEnd() const { return particlesWithin_.data() + kWithin; }

   private:
    static constexpr uint32_t kWithin = 4;
    struct More {
      Clock* clocks;
      Particle* particles;
      Looks* looks;
    };
    static size_t BytesFor(uint32_t room) {
      return room * (sizeof(Clock) + sizeof(Particle) + sizeof(Looks));
    }

    void Grow();
    void Free();

    uint32_t count_ = 0;
    uint32_t room_ = kWithin;
    // The clocks within, or once outgrown, where all of them lie.
    union {
      std::array<Clock, kWithin> clocksWithin_{};
      More more_;
    };
    std::array<Particle, kWithin> particlesWithin_;
    std::array<Looks, kWithin> looksWithin_;
  };
  Particles particles_;

 public:
  Vec2 spin{0, 0};            // degrees a second
  Vec2 tumble{0, 0};          // degrees a second about its own upright, as a coin turns
  std::vector<Color> colors;  // each particle takes one of them

  // Its step ages the particles and lets them be born, and places them only as they are drawn: it reads
  // its object only to give a particle its place in the world.
  ParticleSystem() {
    ReadsInFrame(&worldSpace, particles_.WithinEnd());
    StepReadsPlace(false);
  }

  // Systems come from the objects' heap, each beginning a line.
  static void* operator new(std::size_t size);
  static void operator delete(void* memory, std::size_t size) noexcept;

  // These act on the systems on and below this object. Play starts a new round and keeps living particles;
  // Stop lets them die out.
  void Play();
  void Stop();
  void Clear();

  void Emit(int count);
  bool IsPlaying() const { return emitting_ || !particles_.empty(); }
  int ParticleCount() const { return static_cast<int>(particles_.size()); }

  bool InWorldSpace() const override { return worldSpace; }
  bool ShowsParticles() const override { return enabled() && !particles_.empty(); }

  // Gives a system's chance and the scene it was seeded in (both nothing at first) the seed that a system
  // takes as it draws its first particle in a scene, for whatever throws out particles in a system's stead.
  static void TakeSeed(uint32_t& chance, uint32_t& scene);

  static void Describe(Type<ParticleSystem>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  void Build(Geometry& geometry) override;
  // As many particles as the last Build drew lie in the same quads.
  bool MoveVertices(Geometry& geometry) override;
  // The quads whole, uv too, for painting's own room, however many particles there are now.
  bool MoveVerticesTo(VertexRoom& room) override;
  // Every system of as many quads has the same triangles.
  std::span<const uint32_t> IndicesApart() const override;

 private:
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
  static Color32 ColorOf(const Looks& looks, const Drawing& drawing, float lived);
  // Writes where the particle's quad stands now and its colour, over a quad laid out by Build: bottom left,
  // top left, top right, bottom right.
  static void Place(const Particle& particle, const Looks& looks, Clock clock, const Drawing& drawing,
                    Recent& recent, Vertex* quad);
  // Where the particle's width lies and how much of it shows, for one that spins, tumbles or turns along
  // its motion.
  struct Turn {
    Vec2 axis;
    float tumbled;
  };
  static Turn TurnOf(const Particle& particle, const Looks& looks, float age, const Drawing& drawing,
                     const Recent& recent);
  static bool Plain(const Looks& looks);
  // Places every particle, in four vertices each.
  void PlaceAll(Vertex* quads) const;
  float Between(Vec2 range);
};

}  // namespace hall

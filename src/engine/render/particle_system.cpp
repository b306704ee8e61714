#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

#include "engine/base/prefetch.h"
#include "engine/base/random.h"
#include "engine/base/registry.h"
#include "engine/base/type.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"

namespace hall {
namespace {

constexpr float kPrewarmStep = 1.0f / 15;
constexpr float kLongestPrewarm = 30;
constexpr float kShortestTime = 0.01f;
constexpr float kLeastDrag = 0.01f;

// Particles draw on chance of their own, so that decoration never shifts the game's random numbers. Each
// scene starts the systems' seeds again, from its name, and systems that outlive a scene take a new one, so
// that what an earlier scene held (a lobby with one more tile) never moves a later one's particles.
struct ParticleSeeds : Tracked {
  ParticleSeeds() {
    The<Scenes>().unloading.Add(*this, [this] { ++scene; });
  }

  uint32_t Next() {
    if (std::exchange(seeded, scene) != scene) {
      last = static_cast<uint32_t>(Random::StreamSeed(0, The<Scenes>().current()));
    }
    return last += 0x9E3779B9u;
  }

  uint32_t scene = 0;  // counts the scenes that have ended
  uint32_t seeded = 0;
  uint32_t last = 0;
};

// The cosine and sine of the angle, worked out together.
Vec2 Heading(float degrees) {
  Vec2 heading;
  sincosf(glm::radians(degrees), &heading.y, &heading.x);
  return heading;
}

float DegreesOf(Vec2 heading) { return glm::degrees(std::atan2(heading.y, heading.x)); }

// Every quad shows the whole picture: the uv of its corners, bottom left, top left, top right, bottom right.
void LayOut(Vertex* quad) {
  quad[0].uv = {0, 1};
  quad[1].uv = {0, 0};
  quad[2].uv = {1, 0};
  quad[3].uv = {1, 1};
}

// The triangles of the quads from `first` up to `end`, two to a quad.
void AddQuadIndices(uint32_t* corners, uint32_t first, uint32_t end) {
  for (uint32_t quad = 4 * first; quad < 4 * end; quad += 4) {
    for (const uint32_t corner : {quad, quad + 1, quad + 2, quad, quad + 2, quad + 3}) *corners++ = corner;
  }
}

// The triangles of as many quads as the most that a system has moved apart, which every system of fewer
// reads the front of: one copy for all of them. Grown on the painting thread alone.
std::vector<uint32_t> sharedQuadIndices;

// Names a painting room whose vertices hold the uv of as many quads as it says.
constexpr char kQuadsLaidOut = 0;

}  // namespace

void* ParticleSystem::operator new(std::size_t size) { return PackedHeap::TakeLinesForScene(size); }

void ParticleSystem::operator delete(void* memory, std::size_t size) noexcept {
  PackedHeap::GiveLinesForScene(memory, size);
}

void ParticleSystem::Play() {
  for (ParticleSystem* system : object().GetComponentsInChildren<ParticleSystem>()) system->Start();
}

void ParticleSystem::Stop() {
  for (ParticleSystem* system : object().GetComponentsInChildren<ParticleSystem>()) system->emitting_ = false;
}

void ParticleSystem::Clear() {
  for (ParticleSystem* system : object().GetComponentsInChildren<ParticleSystem>()) {
    system->particles_.clear();
    system->plain_ = true;
    system->MarkDirty();
  }
}

void ParticleSystem::Emit(int count) {
  if (count <= 0 || ParticleCount() >= maxParticles) return;
  Wake();
  for (int i = 0; i < count && ParticleCount() < maxParticles; ++i) {
    const Born born = NewParticle();
    plain_ = plain_ && Plain(born.looks);
    particles_.push_back(born);
  }
  MarkDirty();
}

void ParticleSystem::OnEnable() {
  if (playOnEnable) Start();
}

void ParticleSystem::OnDisable() {
  emitting_ = false;
  particles_.clear();
  plain_ = true;
  MarkDirty();
}

void ParticleSystem::OnUpdate() {
  if (IsPlaying()) Advance(Time::Delta() * std::max(playbackSpeed, 0.0f));
  // Spent: nothing moves until it plays or emits again.
  if (!IsPlaying()) Rest();
}

void ParticleSystem::Start() {
  Wake();
  emitting_ = true;
  burstDue_ = true;
  time_ = -delay;
  owed_ = 0;
  if (!prewarm || !particles_.empty()) return;
  for (float left = std::min(life.y, kLongestPrewarm); left > 0; left -= kPrewarmStep) Advance(kPrewarmStep);
}

void ParticleSystem::Advance(float seconds) {
  // A system with nothing to show, still waiting to emit, has nothing to draw again.
  if (!particles_.empty()) MarkDirty();
  // Ages them and lets go of those whose life is over, in one pass that keeps the order of the rest. It reads
  // their clocks alone, and moves the rest of a particle only when one born before it has gone: its looks
  // not while all are plain, for then those in their places are plain too.
  Clock* const clocks = particles_.clocks();
  Particle* const particles = particles_.particles();
  size_t kept = 0;
  for (size_t i = 0, count = particles_.size(); i < count; ++i) {
    Clock& clock = clocks[i];
    clock.age += seconds;
    if (clock.age >= clock.life) continue;
    if (kept != i) {
      clocks[kept] = clock;
      particles[kept] = particles[i];
      if (!plain_) particles_.looks()[kept] = particles_.looks()[i];
    }
    ++kept;
  }
  particles_.erase(kept);
  if (kept == 0) plain_ = true;
  if (emitting_) EmitDue(seconds);
}

void ParticleSystem::EmitDue(float seconds) {
  time_ += seconds;
  if (time_ < 0) return;
  if (std::exchange(burstDue_, false)) Emit(burst);

  const float round = std::max(duration, kShortestTime);
  if (rate != 0) {  // a rate of nothing owes nothing
    const float overrun = loop ? 0 : std::max(time_ - round, 0.0f);
    owed_ = std::min(owed_ + rate * (std::min(seconds, time_) - overrun), static_cast<float>(maxParticles));
    const int due = static_cast<int>(owed_);
    owed_ -= static_cast<float>(due);
    Emit(due);
  }

  if (time_ < round) return;
  time_ = std::fmod(time_, round);
  burstDue_ = emitting_ = loop;
}

void ParticleSystem::Particles::Grow() {
  const uint32_t room = 2 * room_;
  char* const piece = static_cast<char*>(PackedHeap::TakeLinesForScene(BytesFor(room)));
  const More more{.clocks = reinterpret_cast<Clock*>(piece),
                  .particles = reinterpret_cast<Particle*>(piece + room * sizeof(Clock)),
                  .looks = reinterpret_cast<Looks*>(piece + room * (sizeof(Clock) + sizeof(Particle)))};
  std::copy(clocks(), clocks() + count_, more.clocks);
  std::copy(particles(), particles() + count_, more.particles);
  std::copy(looks(), looks() + count_, more.looks);
  Free();
  more_ = more;
  room_ = room;
}

void ParticleSystem::Particles::Free() {
  if (room_ > kWithin) PackedHeap::GiveLinesForScene(more_.clocks, BytesFor(room_));
}

void ParticleSystem::TakeSeed(uint32_t& chance, uint32_t& scene) {
  ParticleSeeds& seeds = The<ParticleSeeds>();
  if (std::exchange(scene, seeds.scene) != seeds.scene) chance = 0;
  while (chance == 0) chance = seeds.Next();
}

ParticleSystem::Born ParticleSystem::NewParticle() {
  TakeSeed(chance_, scene_);
  const Vec2 place = BirthPlace();
  const float heading =
      outward && place != Vec2(0) ? DegreesOf(place) : direction + Between(Vec2(-0.5f, 0.5f) * spread);
  // Its chances are drawn in this order: place, heading, speed, colour, life, size, rotation, spin, tumble.
  const Vec2 velocity = Heading(heading) * Between(speed);
  const Color color = colors.empty()
                          ? Color{1, 1, 1, 1}
                          : colors[static_cast<size_t>(Between({0, colors.size()})) % colors.size()];
  Born born{.clock = {.age = 0, .life = std::max(Between(life), kShortestTime)}};
  Particle& particle = born.particle;
  Looks& looks = born.looks;
  particle.position = place;
  particle.velocity = velocity;
  looks.color = color;
  particle.size = Between(size);
  particle.rotation = Between(rotation);
  looks.spin = Between(spin);
  looks.tumble = Between(tumble);
  // As Place works it out when the spin adds nothing.
  particle.axis = Heading(particle.rotation + 0.0f + 0.0f);
  if (worldSpace) {
    const Mat4& toWorld = object().LocalToWorld();
    const Vec3 position = toWorld * glm::vec4(place, 0, 1);
    particle.position = position;
    looks.depth = position.z;
    particle.velocity = object().rotation() * Vec3(particle.velocity, 0);
    looks.scale = glm::length(Vec3(toWorld[1]));
  }
  return born;
}

Vec2 ParticleSystem::BirthPlace() {
  if (source == Source::Box) return Vec2{Between({-0.5f, 0.5f}), Between({-0.5f, 0.5f})} * area;
  const float radius = source == Source::Ring ? 1 : std::sqrt(Between({0, 1}));
  return Heading(Between({0, 360})) * area * (radius / 2);
}

float ParticleSystem::Between(Vec2 range) {
  chance_ ^= chance_ << 13;
  chance_ ^= chance_ >> 17;
  chance_ ^= chance_ << 5;
  return glm::mix(range.x, range.y, static_cast<float>(chance_ >> 8) / (1 << 24));
}

ParticleSystem::Drawing ParticleSystem::DrawingNow() const {
  const PicturePtr& picture = this->picture();
  const bool dragged = drag >= kLeastDrag;
  return {.color = color(),
          .endColor = endColor,
          .plainEnd = endColor == Color::White(),
          .alongMotion = alongMotion,
          .dragged = dragged,
          .gravity = gravity,
          .terminal = dragged ? gravity / drag : Vec2(0),
          .drag = drag,
          .endScale = endScale,
          .fadeIn = fadeIn,
          .fadeOut = fadeOut,
          .tallness = picture && picture->size.x > 0 ? picture->size.y / picture->size.x : 1};
}

// Particles lie in the order of their births, so those of one burst come together and share their age.
// Placing one keeps how much of its launch drag has left at that age, for the next to take over; working it
// out anew is kept out of line, so that the rest of the placing keeps its numbers at hand.
struct ParticleSystem::Recent {
  [[gnu::noinline]] void Reach(float now, float drag) {
    age = now;
    kept = std::exp(-drag * age);
    share = (1 - kept) / drag;
  }

  float age = std::numeric_limits<float>::quiet_NaN();  // equal to none
  float kept = 1;                                       // of the launch, exp(-drag * age)
  float share = 0;                                      // (1 - kept) / drag
};

Color32 ParticleSystem::ColorOf(const Looks& looks, const Drawing& drawing, float lived) {
  const float rising = drawing.fadeIn > 0 ? lived / drawing.fadeIn : 1;
  const float falling = drawing.fadeOut > 0 ? (1 - lived) / drawing.fadeOut : 1;
  const float shown = std::min({rising, falling, 1.0f});
  const Color tone = drawing.color.WithAlpha(shown) * looks.color;
  if (drawing.plainEnd) return Color32::From(tone);
  const Color& end = drawing.endColor;
  return Color32::From(tone * Color{Lerp(1.0f, end.r, lived), Lerp(1.0f, end.g, lived),
                                    Lerp(1.0f, end.b, lived), Lerp(1.0f, end.a, lived)});
}

[[gnu::noinline]] ParticleSystem::Turn ParticleSystem::TurnOf(const Particle& particle, const Looks& looks,
                                                              float age, const Drawing& drawing,
                                                              const Recent& recent) {
  float degrees = particle.rotation + looks.spin * age;
  if (drawing.alongMotion) {
    const Vec2 launch = particle.velocity;
    const Vec2 velocity = drawing.dragged ? drawing.terminal + (launch - drawing.terminal) * recent.kept
                                          : launch + drawing.gravity * age;
    degrees += DegreesOf(velocity);
  }
  // A turn by nothing is left out, and so is a cosine of nothing: each would give what is used without it.
  return {.axis = looks.spin == 0 && !drawing.alongMotion ? particle.axis : Heading(degrees),
          .tumbled = looks.tumble == 0 ? 1.0f : std::cos(glm::radians(looks.tumble * age))};
}

// The motion is worked out from the age alone, so that a path does not depend on the frame rate and costs
// nothing until drawn.
// What may call out comes first, so that nothing has to be kept aside around it.
[[gnu::always_inline]] inline void ParticleSystem::Place(const Particle& particle, const Looks& looks,
                                                         const Clock clock, const Drawing& drawing,
                                                         Recent& recent, Vertex* quad) {
  const float age = clock.age;
  if (drawing.dragged && age != recent.age) recent.Reach(age, drawing.drag);
  const Turn turn = looks.spin == 0 && looks.tumble == 0 && !drawing.alongMotion
                        ? Turn{.axis = particle.axis, .tumbled = 1}
                        : TurnOf(particle, looks, age, drawing, recent);

  const float lived = age / clock.life;
  const Vec2 launch = particle.velocity;
  const Vec2 travelled = drawing.dragged ? drawing.terminal * age + (launch - drawing.terminal) * recent.share
                                         : (launch + drawing.gravity * (age / 2)) * age;
  const float half = particle.size * looks.scale * glm::mix(1.0f, drawing.endScale, lived) / 2;
  const Vec2 right = turn.axis * (half * turn.tumbled);
  const Vec2 up = Vec2(-turn.axis.y, turn.axis.x) * (half * drawing.tallness);
  const Vec2 at = particle.position + travelled * looks.scale;
  const float depth = looks.depth;
  const Color32 tone = ColorOf(looks, drawing, lived);
  quad[0].position = {at - right - up, depth};
  quad[1].position = {at - right + up, depth};
  quad[2].position = {at + right + up, depth};
  quad[3].position = {at + right - up, depth};
  for (int corner = 0; corner < 4; ++corner) quad[corner].color = tone;
}

// Only moving the quads is left.
void ParticleSystem::Build(Geometry& geometry) {
  const auto count = static_cast<uint32_t>(particles_.size());
  builtQuads_ = count;
  geometry.vertices.resize(size_t{4} * count);
  geometry.indices.resize(size_t{6} * count);
  for (uint32_t quad = 0; quad < count; ++quad) LayOut(&geometry.vertices[size_t{4} * quad]);
  AddQuadIndices(geometry.indices.data(), 0, count);
  PlaceAll(geometry.vertices.data());
}

// Painting may have drawn another count of quads apart since the geometry was built.
bool ParticleSystem::MoveVertices(Geometry& geometry) {
  if (geometry.vertices.size() != 4 * particles_.size() || builtQuads_ != particles_.size()) return false;
  PlaceAll(geometry.vertices.data());
  return true;
}

// A room that another system left holds the uv of its quads still, and only the places and colours are
// written over them. As particles are born and die, the quads are laid out there for their new count, as
// a Build would lay them out, which spares the geometry's lines until something else reads it.
bool ParticleSystem::MoveVerticesTo(VertexRoom& room) {
  const auto count = static_cast<uint32_t>(particles_.size());
  if (std::exchange(builtQuads_, count) != count) room.relaid = true;
  room.written = 4 * count;
  if (count == 0) return true;  // spent: nothing to place
  if (room.vertices.size() < size_t{4} * count) room.vertices.resize(size_t{4} * count);
  const uint32_t laidOut = room.laidOut == &kQuadsLaidOut ? room.laidOutAs : 0;
  for (uint32_t quad = laidOut; quad < count; ++quad) LayOut(&room.vertices[size_t{4} * quad]);
  room.laidOut = &kQuadsLaidOut;
  room.laidOutAs = std::max(laidOut, count);
  const auto shared = static_cast<uint32_t>(sharedQuadIndices.size() / 6);
  if (shared < count) {
    const uint32_t grown = std::max(count, 2 * shared);
    sharedQuadIndices.resize(size_t{6} * grown);
    AddQuadIndices(sharedQuadIndices.data() + size_t{6} * shared, shared, grown);
  }
  PlaceAll(room.vertices.data());
  return true;
}

std::span<const uint32_t> ParticleSystem::IndicesApart() const {
  return std::span(sharedQuadIndices).first(size_t{6} * builtQuads_);
}

void ParticleSystem::PlaceAll(Vertex* quads) const {
  const Drawing drawing = DrawingNow();
  Recent recent;
  const Clock* const clocks = particles_.clocks();
  const Particle* const particles = particles_.particles();
  const size_t count = particles_.size();
  // Past the first few the particles lie apart, where nothing has asked for them ahead: all that placing
  // reads of them is asked for at once, so that their misses overlap.
  if (particles_.outgrown()) {
    Prefetch(clocks, count * sizeof(Clock));
    Prefetch(particles, count * sizeof(Particle));
    if (!plain_) Prefetch(particles_.looks(), count * sizeof(Looks));
  }
  // Looks that every particle shares are known here, and what they would add or multiply by is left out
  // where it changes nothing; the others' looks lie apart, and are read only for them.
  if (plain_) {
    const Looks plain;
    for (size_t i = 0; i < count; ++i, quads += 4)
      Place(particles[i], plain, clocks[i], drawing, recent, quads);
    return;
  }
  const Looks* const looks = particles_.looks();
  for (size_t i = 0; i < count; ++i, quads += 4)
    Place(particles[i], looks[i], clocks[i], drawing, recent, quads);
}

// Bit for bit, so that the plain placing, which leaves out what these would change nothing by, gives what
// the rest would: a depth or a spin of minus nothing is not plain.
bool ParticleSystem::Plain(const Looks& looks) {
  static constexpr Looks kPlain;
  return std::memcmp(&looks, &kPlain, sizeof(Looks)) == 0;
}

void ParticleSystem::Describe(Type<ParticleSystem>& type) {
  type.Base<Drawable>().Computed("picture", &ParticleSystem::picture, &ParticleSystem::SetPicture);
  type.Field("playOnEnable", &ParticleSystem::playOnEnable).Field("loop", &ParticleSystem::loop);
  type.Field("prewarm", &ParticleSystem::prewarm).Field("delay", &ParticleSystem::delay);
  type.Field("duration", &ParticleSystem::duration).Field("playbackSpeed", &ParticleSystem::playbackSpeed);
  type.Field("rate", &ParticleSystem::rate).Field("burst", &ParticleSystem::burst);
  type.Field("maxParticles", &ParticleSystem::maxParticles).Field("worldSpace", &ParticleSystem::worldSpace);
  type.Field("source", &ParticleSystem::source).Field("area", &ParticleSystem::area);
  type.Field("direction", &ParticleSystem::direction).Field("spread", &ParticleSystem::spread);
  type.Field("outward", &ParticleSystem::outward).Field("life", &ParticleSystem::life);
  type.Field("speed", &ParticleSystem::speed).Field("size", &ParticleSystem::size);
  type.Field("rotation", &ParticleSystem::rotation).Field("spin", &ParticleSystem::spin);
  type.Field("tumble", &ParticleSystem::tumble).Field("gravity", &ParticleSystem::gravity);
  type.Field("drag", &ParticleSystem::drag).Field("alongMotion", &ParticleSystem::alongMotion);
  type.Field("colors", &ParticleSystem::colors).Field("endColor", &ParticleSystem::endColor);
  type.Field("endScale", &ParticleSystem::endScale).Field("fadeIn", &ParticleSystem::fadeIn);
  type.Field("fadeOut", &ParticleSystem::fadeOut);
  type.Method("Play", &ParticleSystem::Play).Method("Stop", &ParticleSystem::Stop);
  type.Method("Clear", &ParticleSystem::Clear).Method("Emit", &ParticleSystem::Emit);
  type.Method("IsPlaying", &ParticleSystem::IsPlaying);
}

}  // namespace hall

#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>
#include <utility>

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

Vec2 Heading(float degrees) { return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))}; }

float DegreesOf(Vec2 heading) { return glm::degrees(std::atan2(heading.y, heading.x)); }

struct Motion {
  Vec2 travelled;
  Vec2 velocity;
};

// Worked out from the age alone, so that a path does not depend on the frame rate and costs nothing until
// drawn.
Motion MotionAt(float age, Vec2 launch, Vec2 gravity, float drag) {
  if (drag < kLeastDrag) return {(launch + gravity * (age / 2)) * age, launch + gravity * age};
  const Vec2 terminal = gravity / drag;
  const float kept = std::exp(-drag * age);
  return {terminal * age + (launch - terminal) * ((1 - kept) / drag), terminal + (launch - terminal) * kept};
}

}  // namespace

void ParticleSystem::Play() {
  for (ParticleSystem* system : object().GetComponentsInChildren<ParticleSystem>()) system->Start();
}

void ParticleSystem::Stop() {
  for (ParticleSystem* system : object().GetComponentsInChildren<ParticleSystem>()) system->emitting_ = false;
}

void ParticleSystem::Clear() {
  for (ParticleSystem* system : object().GetComponentsInChildren<ParticleSystem>()) {
    system->particles_.clear();
    system->MarkDirty();
  }
}

void ParticleSystem::Emit(int count) {
  if (count <= 0 || ParticleCount() >= maxParticles) return;
  for (int i = 0; i < count && ParticleCount() < maxParticles; ++i) particles_.push_back(NewParticle());
  MarkDirty();
}

void ParticleSystem::OnEnable() {
  if (playOnEnable) Start();
}

void ParticleSystem::OnDisable() {
  emitting_ = false;
  particles_.clear();
  MarkDirty();
}

void ParticleSystem::OnUpdate() {
  if (IsPlaying()) Advance(Time::Delta() * std::max(playbackSpeed, 0.0f));
}

void ParticleSystem::Start() {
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
  for (Particle& particle : particles_) particle.age += seconds;
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
  if (emitting_) EmitDue(seconds);
}

void ParticleSystem::EmitDue(float seconds) {
  time_ += seconds;
  if (time_ < 0) return;
  if (std::exchange(burstDue_, false)) Emit(burst);

  const float round = std::max(duration, kShortestTime);
  const float overrun = loop ? 0 : std::max(time_ - round, 0.0f);
  owed_ = std::min(owed_ + rate * (std::min(seconds, time_) - overrun), static_cast<float>(maxParticles));
  const int due = static_cast<int>(owed_);
  owed_ -= static_cast<float>(due);
  Emit(due);

  if (time_ < round) return;
  time_ = std::fmod(time_, round);
  burstDue_ = emitting_ = loop;
}

ParticleSystem::Particle ParticleSystem::NewParticle() {
  ParticleSeeds& seeds = The<ParticleSeeds>();
  if (std::exchange(scene_, seeds.scene) != seeds.scene) chance_ = 0;
  while (chance_ == 0) chance_ = seeds.Next();
  const Vec2 place = BirthPlace();
  const float heading =
      outward && place != Vec2(0) ? DegreesOf(place) : direction + Between(Vec2(-0.5f, 0.5f) * spread);
  Particle particle{
      .position = {place, 0},
      .velocity = Heading(heading) * Between(speed),
      .color = colors.empty() ? Color{1, 1, 1, 1}
                              : colors[static_cast<size_t>(Between({0, colors.size()})) % colors.size()],
      .age = 0,
      .life = std::max(Between(life), kShortestTime),
      .size = Between(size),
      .scale = 1,
      .rotation = Between(rotation),
      .spin = Between(spin),
      .tumble = Between(tumble),
  };
  // As Place works it out when the spin adds nothing.
  particle.axis = Heading(particle.rotation + 0.0f + 0.0f);
  if (worldSpace) {
    const Mat4& toWorld = object().LocalToWorld();
    particle.position = toWorld * glm::vec4(place, 0, 1);
    particle.velocity = object().rotation() * Vec3(particle.velocity, 0);
    particle.scale = glm::length(Vec3(toWorld[1]));
  }
  return particle;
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
  return {.color = color(),
          .endColor = endColor,
          .plainEnd = endColor == Color::White(),
          .alongMotion = alongMotion,
          .gravity = gravity,
          .drag = drag,
          .endScale = endScale,
          .fadeIn = fadeIn,
          .fadeOut = fadeOut,
          .tallness = picture && picture->size.x > 0 ? picture->size.y / picture->size.x : 1};
}

Color32 ParticleSystem::ColorOf(const Particle& particle, const Drawing& drawing) {
  const float lived = particle.age / particle.life;
  const float rising = drawing.fadeIn > 0 ? lived / drawing.fadeIn : 1;
  const float falling = drawing.fadeOut > 0 ? (1 - lived) / drawing.fadeOut : 1;
  const float shown = std::min({rising, falling, 1.0f});
  const Color tone = drawing.color.WithAlpha(shown) * particle.color;
  return Color32::From(drawing.plainEnd ? tone : tone * Lerp(Color::White(), drawing.endColor, lived));
}

void ParticleSystem::Place(const Particle& particle, const Drawing& drawing, Vertex* quad) {
  const Motion motion = MotionAt(particle.age, particle.velocity, drawing.gravity, drawing.drag);
  const float half =
      particle.size * particle.scale * glm::mix(1.0f, drawing.endScale, particle.age / particle.life) / 2;
  // A turn by nothing is left out, and so is a cosine of nothing: each would give what is used without it.
  const Vec2 axis = particle.spin == 0 && !drawing.alongMotion
                        ? particle.axis
                        : Heading(particle.rotation + particle.spin * particle.age +
                                  (drawing.alongMotion ? DegreesOf(motion.velocity) : 0));
  const float tumbled = particle.tumble == 0 ? 1.0f : std::cos(glm::radians(particle.tumble * particle.age));
  const Vec3 right(axis * (half * tumbled), 0);
  const Vec3 up = Vec3(-axis.y, axis.x, 0) * (half * drawing.tallness);
  const Vec3 at = particle.position + Vec3(motion.travelled * particle.scale, 0);
  const Color32 tone = ColorOf(particle, drawing);
  quad[0] = {at - right - up, {0, 1}, tone};
  quad[1] = {at - right + up, {0, 0}, tone};
  quad[2] = {at + right + up, {1, 0}, tone};
  quad[3] = {at + right - up, {1, 1}, tone};
}

void ParticleSystem::Build(Geometry& geometry) {
  const Drawing drawing = DrawingNow();
  for (const Particle& particle : particles_) {
    Vertex quad[4];
    Place(particle, drawing, quad);
    geometry.AddQuad(quad[0], quad[1], quad[2], quad[3]);
  }
}

bool ParticleSystem::MoveVertices(Geometry& geometry) {
  if (geometry.vertices.size() != 4 * particles_.size()) return false;
  const Drawing drawing = DrawingNow();
  Vertex* quad = geometry.vertices.data();
  for (const Particle& particle : particles_) {
    Place(particle, drawing, quad);
    quad += 4;
  }
  return true;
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

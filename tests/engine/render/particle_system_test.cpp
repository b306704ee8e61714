#include "engine/render/particle_system.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/picture.h"
#include "engine/widgets/panel.h"
#include "stage.h"

namespace hall {
namespace {

struct Path {
  const char* name;
  float drag = 0;
  Vec2 gravity{0};
  float spin = 0;
  float tumble = 0;
  bool alongMotion = false;
  Color endColor{1, 1, 1, 1};
  float endScale = 1;
  float fadeIn = 0;
};

constexpr float kLife = 0.51f, kSpeed = 120, kDirection = 30, kSize = 20, kRotation = 15;
constexpr Color kTint{0.9f, 0.6f, 1, 1}, kOwn{1, 0.5f, 0.25f, 0.8f};

Vec2 Heading(float degrees) { return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))}; }

// The quad of a particle of `path` at `age`, worked out plainly: bottom left, top left, top right, bottom
// right.
std::vector<Vertex> Expected(const Path& path, float age) {
  const Vec2 launch = Heading(kDirection) * kSpeed;
  Vec2 travelled = (launch + path.gravity * (age / 2)) * age, velocity = launch + path.gravity * age;
  if (path.drag >= 0.01f) {
    const Vec2 terminal = path.gravity / path.drag;
    const float kept = std::exp(-path.drag * age);
    travelled = terminal * age + (launch - terminal) * (1 - kept) / path.drag;
    velocity = terminal + (launch - terminal) * kept;
  }
  const float lived = age / kLife;
  const float turn =
      kRotation + path.spin * age + (path.alongMotion ? glm::degrees(std::atan2(velocity.y, velocity.x)) : 0);
  const float half = kSize * (1 + (path.endScale - 1) * lived) / 2;
  const Vec2 axis = Heading(turn);
  const Vec2 right = axis * half * std::cos(glm::radians(path.tumble * age));
  const Vec2 up = Vec2(-axis.y, axis.x) * half;
  const float shown = std::min({path.fadeIn > 0 ? lived / path.fadeIn : 1, (1 - lived) / 0.3f, 1.0f});
  const Color32 tone =
      Color32::From(kTint.WithAlpha(shown) * kOwn * Lerp(Color::White(), path.endColor, lived));
  return {{{travelled - right - up, 0}, {0, 1}, tone},
          {{travelled - right + up, 0}, {0, 0}, tone},
          {{travelled + right + up, 0}, {1, 0}, tone},
          {{travelled + right - up, 0}, {1, 1}, tone}};
}

void ExpectNear(const Vertex& drawn, const Vertex& expected) {
  EXPECT_NEAR(drawn.position.x, expected.position.x, 0.01f);
  EXPECT_NEAR(drawn.position.y, expected.position.y, 0.01f);
  EXPECT_EQ(drawn.position.z, 0);
  EXPECT_EQ(drawn.uv, expected.uv);
  for (const auto channel : {&Color32::r, &Color32::g, &Color32::b, &Color32::a})
    EXPECT_NEAR(drawn.color.*channel, expected.color.*channel, 1);
}

class Particles : public Stage, public testing::WithParamInterface<Path> {};

// Bursts of particles born together and apart, drawn afresh while their number changes and moved where
// they lie while it does not, follow their paths to their end.
TEST_P(Particles, FollowTheirPathsFrameAfterFrame) {
  const Path& path = GetParam();
  ParticleSystem& system = Add<ParticleSystem>(&root);
  system.rate = 0;
  system.loop = false;
  system.speed = {kSpeed, kSpeed};
  system.direction = kDirection;
  system.spread = 0;
  system.size = {kSize, kSize};
  system.rotation = {kRotation, kRotation};
  system.life = {kLife, kLife};
  system.colors = {kOwn};
  system.SetColor(kTint);
  system.drag = path.drag;
  system.gravity = path.gravity;
  system.spin = {path.spin, path.spin};
  system.tumble = {path.tumble, path.tumble};
  system.alongMotion = path.alongMotion;
  system.endColor = path.endColor;
  system.endScale = path.endScale;
  system.fadeIn = path.fadeIn;

  std::vector<int> steps;  // of each particle alive, in the order of their quads
  for (int frame = 0; frame < 30; ++frame) {
    for (int i = 0; i < std::max(3 - frame, 0); ++i) steps.push_back(0);
    system.Emit(std::max(3 - frame, 0));
    Step();
    for (int& taken : steps) ++taken;
    std::erase_if(steps, [](int taken) { return static_cast<float>(taken) * kFrameSeconds >= kLife; });
    const Geometry& geometry = system.geometry();
    ASSERT_EQ(static_cast<size_t>(system.ParticleCount()), steps.size()) << "frame " << frame;
    ASSERT_EQ(geometry.vertices.size(), 4 * steps.size());
    ASSERT_EQ(geometry.indices.size(), 6 * steps.size());
    for (size_t i = 0; i < steps.size(); ++i) {
      SCOPED_TRACE(testing::Message() << "frame " << frame << ", particle " << i);
      const std::vector<Vertex> quad = Expected(path, static_cast<float>(steps[i]) * kFrameSeconds);
      for (size_t corner = 0; corner < 4; ++corner)
        ExpectNear(geometry.vertices[4 * i + corner], quad[corner]);
      const auto first = static_cast<uint32_t>(4 * i);
      EXPECT_TRUE(std::ranges::equal(
          std::span(geometry.indices).subspan(6 * i, 6),
          std::vector<uint32_t>{first, first + 1, first + 2, first, first + 2, first + 3}));
    }
  }
  EXPECT_EQ(system.ParticleCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, Particles,
    testing::Values(Path{.name = "Thrown", .gravity = {0, -300}},
                    Path{.name = "Dragged", .drag = 3, .gravity = {0, 160}},
                    Path{.name = "Spun", .drag = 1, .gravity = {40, -90}, .spin = 200, .tumble = 300},
                    Path{.name = "AlongItsMotion", .drag = 2, .gravity = {0, -400}, .alongMotion = true},
                    Path{.name = "Changing",
                         .drag = 0.005f,
                         .gravity = {10, 10},
                         .endColor = {0.2f, 1, 0.5f, 0.5f},
                         .endScale = 3,
                         .fadeIn = 0.25f}),
    [](const testing::TestParamInfo<Path>& info) { return info.param.name; });

// Particles that die out of the order of their births leave the rest each with its own parts, within the
// system and, past the first few, in a piece of the heap that makes room twice: their sizes, and the colours
// of those that have one of their own among those that have none.
TEST_F(Stage, ParticlesOutlivedKeepTheirOwnParts) {
  ParticleSystem& system = Add<ParticleSystem>(&root);
  system.rate = 0;
  system.loop = false;
  system.speed = {0, 0};
  system.fadeOut = 0;
  const std::vector<int> lives = {5, 2, 7, 3, 9, 4, 8, 1, 10, 6};  // in frames
  for (size_t i = 0; i < lives.size(); ++i) {
    const float size = 10 + 2 * static_cast<float>(i);
    system.size = {size, size};
    system.life = Vec2((static_cast<float>(lives[i]) + 0.5f) * kFrameSeconds);
    system.colors = i % 3 == 1 ? std::vector<Color>{kOwn} : std::vector<Color>{};
    system.Emit(1);
  }
  const auto colorOf = [](size_t i) { return Color32::From(i % 3 == 1 ? kOwn : Color::White()); };
  for (int frame = 1; frame <= 10; ++frame) {
    Step();
    std::vector<float> sizes;  // of those still alive, in the order of their births
    std::vector<Color32> colors;
    for (size_t i = 0; i < lives.size(); ++i) {
      if (frame > lives[i]) continue;
      sizes.push_back(10 + 2 * static_cast<float>(i));
      colors.push_back(colorOf(i));
    }
    const Geometry& geometry = system.geometry();
    ASSERT_EQ(static_cast<size_t>(system.ParticleCount()), sizes.size()) << "frame " << frame;
    ASSERT_EQ(geometry.vertices.size(), 4 * sizes.size());
    for (size_t i = 0; i < sizes.size(); ++i) {
      const float width = geometry.vertices[4 * i + 3].position.x - geometry.vertices[4 * i].position.x;
      EXPECT_NEAR(width, sizes[i], 1e-4f) << "frame " << frame << ", particle " << i;
      EXPECT_EQ(geometry.vertices[4 * i].color, colors[i]) << "frame " << frame << ", particle " << i;
    }
  }
}

// A system whose round is over and whose particles are gone has nothing to step, and steps again as soon
// as it emits or plays.
TEST_F(Stage, ASpentSystemStepsAgainWhenItEmitsOrPlays) {
  ParticleSystem& system = Add<ParticleSystem>(&root);
  system.rate = 0;
  system.loop = false;
  system.burst = 2;
  system.duration = kFrameSeconds;
  system.life = Vec2(2.5f * kFrameSeconds);
  const auto countAfter = [&](int frames) {
    for (int frame = 0; frame < frames; ++frame) Step();
    return system.ParticleCount();
  };
  EXPECT_EQ(countAfter(1), 2);
  EXPECT_EQ(countAfter(5), 0);
  system.Emit(1);
  EXPECT_EQ(countAfter(2), 1);
  EXPECT_EQ(countAfter(1), 0);
  system.Play();
  EXPECT_EQ(countAfter(1), 2);
  EXPECT_EQ(countAfter(3), 0);
}

// A system that painting may, or may not, have write its moved quads to its room.
class Apart : public ParticleSystem {
 public:
  bool apart = true;
  int movesApart = 0;

  // What a Build makes of the system as it stands.
  Geometry Fresh() {
    Geometry fresh;
    Build(fresh);
    return fresh;
  }
  bool MoveVerticesTo(VertexRoom& room) override {
    const bool moved = apart && ParticleSystem::MoveVerticesTo(room);
    movesApart += moved ? 1 : 0;
    return moved;
  }
};

// Another that writes its quad to the room whole, with uv of its own, in every frame.
class Scribble : public Drawable {
 protected:
  static std::array<Vertex, 4> Quad() {
    return {{{{-30, -5, 0}, {0.25f, 0.5f}, kRed},
             {{-30, 5, 0}, {0.25f, 0.25f}, kRed},
             {{30, 5, 0}, {0.75f, 0.25f}, kRed},
             {{30, -5, 0}, {0.75f, 0.5f}, kRed}}};
  }
  void Build(Geometry& geometry) override {
    const std::array<Vertex, 4> quad = Quad();
    geometry.vertices.assign(quad.begin(), quad.end());
    geometry.indices = {0, 1, 2, 0, 2, 3};
    built_ = true;
  }
  bool Outdated() const override { return true; }
  bool MoveVertices(Geometry& geometry) override { return built_; }
  bool MoveVerticesTo(VertexRoom& room) override {
    if (!built_) return false;
    if (room.vertices.size() < 4) room.vertices.resize(4);
    std::ranges::copy(Quad(), room.vertices.begin());
    room.laidOut = this;
    return true;
  }

 private:
  bool built_ = false;
};

struct PaintedFrame {
  std::vector<FrameVertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<std::array<uint32_t, 3>> calls;  // first index, count, program
};

PaintedFrame Painted(DrawList& list) {
  list.Build();
  const Frame& frame = list.batcher().frame();
  PaintedFrame painted{.vertices = {frame.vertices.begin(), frame.vertices.end()},
                       .indices = {frame.indices.begin(), frame.indices.end()}};
  for (const DrawCall& call : frame.calls) {
    painted.calls.push_back({call.firstIndex, call.indexCount, static_cast<uint32_t>(call.program)});
  }
  return painted;
}

void ExpectSame(const PaintedFrame& painted, const PaintedFrame& expected) {
  ASSERT_EQ(painted.vertices.size(), expected.vertices.size());
  for (size_t i = 0; i < expected.vertices.size(); ++i) {
    EXPECT_EQ(std::memcmp(&painted.vertices[i], &expected.vertices[i], sizeof(FrameVertex)), 0)
        << "vertex " << i;
  }
  EXPECT_EQ(painted.indices, expected.indices);
  EXPECT_EQ(painted.calls, expected.calls);
}

// Painting writes a system's moved quads to a room of its own, with triangles that all systems share, and
// reads them there: the frame holds, to the bit, what it holds when the quads are moved in the geometry,
// painted once or again unchanged, for a net's plain bubbles and for sparkles that have colours, spin,
// tumble, turn along their motion, change colour and size, in the world's space or their own, small on
// screen, clipped, after a system of fewer quads or after another drawable that left its own uv in the
// room, as particles are born and die, however many the geometry was last built for; and their geometry,
// read afterwards, is what a Build makes. Each case adds to the ones before.
TEST_F(Stage, PaintsTheQuadsThatItMovesApartAsItsGeometryMovedInPlace) {
  Panel& panel = Add<Panel>(&root);
  const PicturePtr picture = Picture::Of(Quarters(16));
  Apart& bubbles = Add<Apart>(&panel.object(), {-100, 20, 0});
  bubbles.loop = false;
  bubbles.rate = 0;
  bubbles.burst = 4;
  bubbles.speed = {60, 200};
  bubbles.drag = 3;
  bubbles.gravity = {0, 160};
  bubbles.life = {0.03f, 0.039f};
  bubbles.size = {8, 22};
  Scribble& scribble = Add<Scribble>(&panel.object());
  scribble.SetEnabled(false);
  Apart& sparkles = Add<Apart>(&panel.object(), {80, -10, 0});
  sparkles.prewarm = true;
  sparkles.area = {120, 60};
  sparkles.rate = 120;
  sparkles.life = {0.1f, 0.25f};
  sparkles.speed = {0, 12};
  sparkles.size = {18, 44};
  sparkles.fadeIn = 0.4f;
  sparkles.fadeOut = 0.5f;
  for (Apart* system : {&bubbles, &sparkles}) {
    system->SetPicture(picture);
    system->Play();
  }
  const std::vector<Apart*> systems{&bubbles, &sparkles};
  struct Case {
    const char* name;
    std::function<void()> change;
  };
  const Case cases[] = {
      {"plain", [] {}},
      {"coloured and spun",
       [&] {
         sparkles.colors = {Color::White(), Color{1, 0.9f, 0.6f, 1}};
         sparkles.spin = {-60, 60};
         sparkles.SetColor({0.8f, 1, 0.9f, 0.7f});
       }},
      {"tumbling along its motion, changing",
       [&] {
         sparkles.tumble = {300, 700};
         sparkles.alongMotion = true;
         sparkles.gravity = {0, -90};
         sparkles.endColor = {0.2f, 1, 0.5f, 0.5f};
         sparkles.endScale = 0.3f;
       }},
      {"in the world's space", [&] { sparkles.worldSpace = bubbles.worldSpace = true; }},
      {"small on screen", [&] { panel.object().SetUniformScale(0.15f); }},
      {"clipped",
       [&] {
         panel.object().SetUniformScale(1);
         panel.SetClipRegion(-20, 0, 200, 200);
       }},
      {"after another's vertices", [&] { scribble.SetEnabled(true); }},
      {"additive", [&] { sparkles.SetAdditive(true); }},
  };
  DrawList list;
  // Whether both were moved apart in a frame, as they are born, move and die.
  const auto paintedApart = [&](int frame) {
    SCOPED_TRACE(testing::Message() << "frame " << frame);
    // A burst of bubbles in every third frame, which die in the one after the next.
    if (frame % 3 == 0) bubbles.Play();
    Step();
    const int movedBubbles = bubbles.movesApart, movedSparkles = sparkles.movesApart;
    const PaintedFrame painted = Painted(list);
    EXPECT_GT(bubbles.movesApart, movedBubbles);
    EXPECT_GT(sparkles.movesApart, movedSparkles);
    return painted;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.change();
    // Each frame is painted the other way too, which builds the geometry for its count: the next frame's
    // bubbles are born or die away from it.
    for (int frame = 0; frame < 9; ++frame) {
      const PaintedFrame painted = paintedApart(frame);
      ExpectSame(Painted(list), painted);
      for (Apart* system : systems) system->apart = false;
      ExpectSame(Painted(list), painted);
      for (Apart* system : systems) system->apart = true;
    }
    // Ending in a frame of new bubbles, moved apart, whose geometry is written only as it is read.
    paintedApart(9);
    for (Apart* system : systems) {
      const Geometry& geometry = system->geometry();
      const Geometry fresh = system->Fresh();
      ASSERT_EQ(geometry.vertices.size(), fresh.vertices.size()) << c.name;
      ASSERT_FALSE(fresh.vertices.empty()) << c.name;
      for (size_t i = 0; i < fresh.vertices.size(); ++i) {
        EXPECT_EQ(std::memcmp(&geometry.vertices[i], &fresh.vertices[i], sizeof(Vertex)), 0)
            << c.name << " " << i;
      }
      EXPECT_EQ(geometry.indices, fresh.indices) << c.name;
    }
  }
}

}  // namespace
}  // namespace hall

// What a frame of 2,000 moving sprites and 200 labels costs, without GL and against a flat loop that does the
// same work, and what its drawing costs against a bare GL loop.
#include <GLES3/gl3.h>
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdlib>
#include <new>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "engine/base/registry.h"
#include "engine/render/display.h"
#include "engine/render/frame.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/world.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/ui_root.h"
#include "heap_count.h"
#include "measures.h"
#include "sprite_scene.h"

namespace hall {
namespace {

using bench::BuildScene, bench::Drift, bench::Drifter, bench::kFrameSeconds, bench::kSide, bench::kSprites;

constexpr int kWarmFrames = 20;
// Each size is timed over a few scenes, each in many short rounds, a few on each core in turn.
constexpr int kScenes = 6, kRoundsPerScene = 50, kRoundFrames = 10, kRoundsOnACore = 3;
constexpr int kGlRounds = 30;

// The same quads with nothing around them: one texture, one buffer, one draw call.
class BareLoop {
 public:
  explicit BareLoop(const Object& root) {
    for (const auto& child : root.children()) Take(*child);
    glGenVertexArrays(1, &layout_);
    glBindVertexArray(layout_);
    glGenBuffers(buffers_.size(), buffers_.data());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices_) * sizeof(uint32_t), indices_.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
    for (const GLuint location : {0, 1, 2}) glEnableVertexAttribArray(location);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, uv)));
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, color)));
    MakeTexture();
    MakeProgram();
  }

  void Frame() {
    for (auto& [drift, first] : movers_) {
      const Vec2 before = drift.position;
      const Vec3 moved(drift.Step() - before, 0);
      for (size_t corner = first; corner < first + 4; ++corner) vertices_[corner].position += moved;
    }
    glUseProgram(program_);
    glBindVertexArray(layout_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices_) * sizeof(Vertex), vertices_.data(), GL_STREAM_DRAW);
    glClear(GL_COLOR_BUFFER_BIT);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices_.size()), GL_UNSIGNED_INT, nullptr);
  }

 private:
  static constexpr int kTextureSide = 1024;

  void Take(const Object& object) {
    const Geometry& geometry = object.Get<Drawable>().geometry();
    const Drifter* drifter = object.GetComponent<Drifter>();
    if (drifter) movers_.emplace_back(drifter->drift, vertices_.size());
    for (const uint32_t index : geometry.indices)
      indices_.push_back(index + static_cast<uint32_t>(vertices_.size()));
    for (Vertex vertex : geometry.vertices) {
      vertex.position += object.position();
      if (drifter) vertex.uv *= static_cast<float>(kSide) / kTextureSide;
      vertices_.push_back(vertex);
    }
  }

  void MakeTexture() {
    const Image image(kTextureSide, kTextureSide, {100, 100, 160, 200});
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kTextureSide, kTextureSide, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels().data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  }

  void MakeProgram() {
    constexpr std::pair<GLenum, const char*> kShaders[] = {
        {GL_VERTEX_SHADER, R"(#version 300 es
          layout(location = 0) in vec3 p; layout(location = 1) in vec2 t; layout(location = 2) in vec4 c;
          out vec2 uv; out vec4 color;
          void main() { gl_Position = vec4(p.xy / vec2(667.0, 375.0), 0.0, 1.0); uv = t; color = c; })"},
        {GL_FRAGMENT_SHADER, R"(#version 300 es
          precision highp float; uniform sampler2D picture; in vec2 uv; in vec4 color; out vec4 painted;
          void main() { painted = texture(picture, uv) * color; })"},
    };
    program_ = glCreateProgram();
    for (const auto& [kind, source] : kShaders) {
      const GLuint shader = glCreateShader(kind);
      glShaderSource(shader, 1, &source, nullptr);
      glCompileShader(shader);
      glAttachShader(program_, shader);
    }
    glLinkProgram(program_);
  }

  std::vector<Vertex> vertices_;
  std::vector<uint32_t> indices_;
  std::vector<std::pair<Drift, size_t>> movers_;
  std::array<GLuint, 2> buffers_{};
  GLuint layout_ = 0, texture_ = 0, program_ = 0;
};

// The same frame's work before GL, written as a program without a scene would: positions in an array, each
// sprite's quad written straight into a vertex buffer, and the labels' glyph quads laid out once and copied,
// all in the same order.
class FlatLoop {
 public:
  explicit FlatLoop(const Object& root) {
    for (const auto& child : root.children()) Take(*child);
    buffer_.reserve(shapes_.size());
  }

  void Frame() {
    buffer_.clear();
    for (const Piece& piece : pieces_) {
      const FrameVertex* const shape = shapes_.data() + piece.first;
      if (piece.mover < 0) {
        buffer_.insert(buffer_.end(), shape, shape + piece.count);
        continue;
      }
      const Vec2 at = movers_[piece.mover].Step();
      for (uint32_t corner = 0; corner < piece.count; ++corner) {
        FrameVertex vertex = shape[corner];
        vertex.position += at;
        buffer_.push_back(vertex);
      }
    }
  }

  size_t VertexCount() const { return buffer_.size(); }

 private:
  struct Piece {
    int mover;  // none for what stands still
    uint32_t first;
    uint32_t count;
  };

  void Take(const Object& object) {
    const Geometry& geometry = object.Get<Drawable>().geometry();
    const Drifter* drifter = object.GetComponent<Drifter>();
    pieces_.push_back({drifter ? static_cast<int>(movers_.size()) : -1, static_cast<uint32_t>(shapes_.size()),
                       static_cast<uint32_t>(geometry.vertices.size())});
    if (drifter) movers_.push_back(drifter->drift);
    const Vec3 origin = drifter ? Vec3(0) : object.position();
    for (const Vertex& vertex : geometry.vertices)
      shapes_.push_back({Vec2(vertex.position + origin), vertex.uv, vertex.color});
  }

  std::vector<Piece> pieces_;
  std::vector<Drift> movers_;
  std::vector<FrameVertex> shapes_;
  std::vector<FrameVertex> buffer_;
};

// What a size's frames cost, with the flat loop's beside the first size's.
struct Costs {
  bench::LeastFrames engine{kRoundFrames, 1, kRoundsOnACore}, flat{kRoundFrames, 1, kRoundsOnACore};
  size_t allocations = 0;
  int frames = 0;
};

// One scene's frames in short rounds and, at the first size, the flat loop's beside them in each round, so
// that the two meet the machine alike.
void MeasureScene(int times, Costs& costs) {
  Registry registry;
  const Object& root = BuildScene(times);
  FrameStats drawn;
  const auto frame = [&drawn] {
    The<World>().Step(kFrameSeconds);
    drawn = The<Renderer>().Prepare();
  };
  frame();
  const FrameStats first = drawn;
  for (int i = 1; i < kWarmFrames; ++i) frame();
  std::optional<FlatLoop> flat;
  if (times == 1) {
    flat.emplace(root);
    for (int i = 0; i < kWarmFrames; ++i) flat->Frame();
  }
  for (int round = 0; round < kRoundsPerScene; ++round) {
    const int turn = costs.engine.rounds();
    {
      const auto core = costs.engine.Round();
      const size_t before = bench::HeapAllocations();
      bench::OnShiftedStack(turn, [&] {
        for (int j = 0; j < kRoundFrames; ++j) costs.engine.Time(frame);
      });
      if (costs.engine.rounds() > 1) {
        costs.allocations += bench::HeapAllocations() - before;
        costs.frames += kRoundFrames;
      }
    }
    if (!flat) continue;
    // On the core and the stack's place that the scene's round had, for the two count their rounds alike.
    const auto core = costs.flat.Round();
    bench::OnShiftedStack(turn, [&] {
      for (int j = 0; j < kRoundFrames; ++j) costs.flat.Time([&] { flat->Frame(); });
    });
  }
  // Frames that reuse what earlier ones found must still draw all of it.
  if (drawn.triangles != first.triangles || drawn.triangles < 2 * kSprites * times) {
    throw std::logic_error(fmt::format("the scene drew {} triangles where its first frame drew {}",
                                       drawn.triangles, first.triangles));
  }
  if (flat && flat->VertexCount() == 0) throw std::logic_error("the flat loop wrote nothing");
}

bench::Clocked Ratio(bench::Clocked one, bench::Clocked other) {
  return {one.cpu / other.cpu, one.wall / other.wall};
}

struct CpuFigures {
  bench::Clocked once, fourfold;
  double allocations = 0;
  bench::Clocked againstFlatLoop;  // a ratio by each clock
};

// The sizes take turns, a scene of each at a time, so that both meet the machine over the same while. Every
// frame of a round does the same work, so a place whose least time stands out was slowed in every round, and
// a quickest round that stands above the least times together says that every round was slowed somewhere:
// then the ratios are taken again.
CpuFigures MeasureSizes() {
  for (int attempt = 1;; ++attempt) {
    Costs once, fourfold;
    while (once.engine.WantsSpread(kScenes * kRoundsPerScene) ||
           fourfold.engine.WantsSpread(kScenes * kRoundsPerScene)) {
      MeasureScene(1, once);
      MeasureScene(4, fourfold);
    }
    const bool disturbed = once.engine.Disturbed(bench::kDisturbed) ||
                           once.flat.Disturbed(bench::kDisturbed) ||
                           fourfold.engine.Disturbed(bench::kDisturbed);
    if (disturbed && attempt < bench::kAttempts) continue;
    if (disturbed) fmt::print(stderr, "The engine's rounds were disturbed in {} attempts.\n", attempt);
    return {once.engine.Mean(), fourfold.engine.Mean(), static_cast<double>(once.allocations) / once.frames,
            Ratio(once.engine.Mean(), once.flat.Mean())};
  }
}

// The two take turns, so that other load on the machine weighs on both alike. The software GL draws on
// threads of its own, so these count by the process's CPU clock.
bench::Clocked MeasureAgainstBareGl() {
  const auto display = Display::OpenHidden();
  Registry registry;
  const Object& root = BuildScene(1);
  const auto engineFrame = [] {
    The<World>().Step(kFrameSeconds);
    The<Renderer>().Draw();
    glFinish();
  };
  for (int i = 0; i < kWarmFrames; ++i) engineFrame();
  BareLoop loop(root);
  const auto bareFrame = [&] {
    loop.Frame();
    glFinish();
  };
  bench::LeastFrames engine(kRoundFrames, 1, kRoundsOnACore), bare(kRoundFrames, 1, kRoundsOnACore);
  while (engine.WantsSpread(kGlRounds)) {
    {
      const auto core = engine.Round();
      for (int i = 0; i < kRoundFrames; ++i) engine.Time(engineFrame, CLOCK_PROCESS_CPUTIME_ID);
    }
    const auto core = bare.Round();
    for (int i = 0; i < kRoundFrames; ++i) bare.Time(bareFrame, CLOCK_PROCESS_CPUTIME_ID);
  }
  if (glGetError() != GL_NO_ERROR) throw DisplayError("GL reported an error, so the times mean nothing");
  return Ratio(engine.Mean(), bare.Mean());
}

void Frames(int count) {
  for (int i = 0; i < count; ++i) {
    The<World>().Step(kFrameSeconds);
    The<Renderer>().Prepare();
  }
}

// Kept apart, so that a profiler can count this alone.
[[gnu::noinline]] void ProfiledFrames(int count) { Frames(count); }

}  // namespace

int Profile(int frames, int times) {
  Registry registry;
  BuildScene(times);
  Frames(kWarmFrames);
  ProfiledFrames(frames);
  return 0;
}

}  // namespace hall

// `engine_bench --frames N [TIMES]` only runs N frames of the first size (or of TIMES as many drawables)
// after the warm ones, for a profiler:
//   valgrind --tool=callgrind --toggle-collect='*ProfiledFrames*' build/release/bin/engine_bench --frames 10
// and, with `--cache-sim=yes --LL=524288,8,64`, the misses of a core's own cache.
int main(int argc, char** argv) {
  const hall::Registry registry;
  if ((argc == 3 || argc == 4) && std::string_view(argv[1]) == "--frames")
    return hall::Profile(std::atoi(argv[2]), argc == 4 ? std::atoi(argv[3]) : 1);
  const auto [once, fourfold, allocations, againstFlatLoop] = hall::MeasureSizes();
  // Each ratio by the CPU clocks, and by the wall clock beside it.
  const auto printRatio = [](std::string_view name, hall::bench::Clocked ratio) {
    fmt::print("engine.{} {:.2f}\nengine.{}_wall {:.2f}\n", name, ratio.cpu, name, ratio.wall);
  };
  hall::bench::PrintMilliseconds("engine.frame", once);
  printRatio("scene_vs_flat_loop", againstFlatLoop);
  fmt::print("engine.allocs_per_frame {:g}\n", allocations);
  printRatio("growth_4x", hall::Ratio(fourfold, once));
  printRatio("draw_vs_bare_gl", hall::MeasureAgainstBareGl());
}

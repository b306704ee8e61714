#include "engine/render/renderer.h"

#include <SDL.h>

#include <cmath>
#include <glm/ext/matrix_transform.hpp>

#include "engine/base/registry.h"
#include "engine/render/display.h"
#include "engine/render/draw_list.h"
#include "engine/render/gl_painter.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"

namespace hall {
namespace {

PixelSize ScreenSize() { return {The<Screen>().width(), The<Screen>().height()}; }

int Rounded(float value) { return static_cast<int>(std::lround(value)); }

// The painter's effects (the ripple of water) keep to the scene's clock.
float EffectSeconds() {
  const Scenes* scenes = Existing<Scenes>();
  return static_cast<float>(scenes ? scenes->Elapsed() : Time::PreciseNow());
}

}  // namespace

void Overlay::Fill(const Rect& area, const Color& color) {
  Geometry quad;
  quad.AddQuad(area, {0, 0, 1, 1}, Color32::From(color));
  Draw(quad, Vec2(0));
}

void Overlay::Draw(const Geometry& geometry, Vec2 at, float scale) {
  const Mat4 toScreen = glm::scale(glm::translate(Mat4(1), Vec3(at, 0)), Vec3(scale, scale, 0));
  const Material plain;
  list_.batcher().Add(geometry, {.toWorld = toScreen}, [&](size_t) -> const Material& { return plain; });
}

Renderer::Renderer() : list_(std::make_unique<DrawList>()) {}

Renderer::~Renderer() = default;

FrameStats Renderer::Prepare() {
  // Each scene starts the shared texture afresh. What earlier scenes left in it would otherwise decide how
  // this one's pictures are drawn: once it is full, a picture drawn smaller than it is comes from its own
  // texture at full size rather than from a smaller copy, so a table would look sharper or softer after a
  // longer visit of the lobby.
  if (const Scenes* scenes = Existing<Scenes>(); scenes && scenes->arrivals() != scene_) {
    scene_ = scenes->arrivals();
    list_->batcher().sheet().Clear();
  }
  list_->Build();
  Overlay top(*list_);
  overlay.Emit(top);
  list_->batcher().EndFrame();
  const Frame& frame = list_->batcher().frame();
  return {static_cast<int>(frame.calls.size()), static_cast<int>(frame.indices.size() / 3),
          list_->walkedWhole(), list_->patchMoved()};
}

void Renderer::Draw() {
  GlPainter& painter = Painter();
  Prepare();
  painter.PaintWindow(list_->batcher().frame(), list_->batcher().sheet(), ScreenSize(), EffectSeconds());
}

Image Renderer::Capture() {
  GlPainter& painter = Painter();
  Prepare();
  return painter.PaintImage(list_->batcher().frame(), list_->batcher().sheet(), ScreenSize(),
                            EffectSeconds());
}

Image Renderer::Capture(const Rect& area) {
  const Image whole = Capture();
  const int height = Rounded(area.height);
  return whole.Crop(
      {Rounded(area.x), whole.height() - Rounded(area.y) - height, Rounded(area.width), height});
}

void Renderer::ReleaseContext() {
  painter_.reset();
  hidden_.reset();
  list_->batcher().sheet().Clear();
}

GlPainter& Renderer::Painter() {
  if (!painter_) {
    if (!SDL_WasInit(SDL_INIT_VIDEO) || !SDL_GL_GetCurrentContext()) hidden_ = Display::OpenHidden();
    painter_ = std::make_unique<GlPainter>();
  }
  return *painter_;
}

}  // namespace hall

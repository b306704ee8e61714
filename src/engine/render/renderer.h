// Draws the world. One instance, in the registry; it touches GL only inside Draw and Capture.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/render/geometry.h"
#include "engine/render/image.h"

namespace hall {

class Display;
class DrawList;
class GlPainter;

// Immediate-mode drawing over everything else, in screen points. Valid only during Renderer::overlay.
class Overlay {
 public:
  explicit Overlay(DrawList& list) : list_(list) {}

  void Fill(const Rect& area, const Color& color);
  // Any triangles, such as a line of text, with their origin at `at`.
  void Draw(const Geometry& geometry, Vec2 at, float scale = 1);

 private:
  DrawList& list_;
};

struct FrameStats {
  int drawCalls = 0;
  int triangles = 0;
  // The frame walked the whole tree afresh, rather than only what changed since the last one.
  bool wholeWalk = false;
  // Otherwise, how many entries of the last walk's lists the frame wrote elsewhere than where they lay.
  uint32_t patchMoved = 0;
};

class Renderer : public Tracked {
 public:
  Renderer();
  ~Renderer();

  // Sorts, clips and batches the world as it stands, without GL.
  FrameStats Prepare();
  // Paints the world into the current context's window.
  void Draw();
  // The world as it stands, at the Screen's size. Without a window it opens a hidden display.
  Image Capture();
  // `area` is in screen points.
  Image Capture(const Rect& area);
  // Lets go of everything that lives in the GL context; a closing display calls it.
  void ReleaseContext();

  // Emitted for each frame that is drawn.
  Event<Overlay&> overlay;

 private:
  GlPainter& Painter();

  std::unique_ptr<DrawList> list_;
  std::unique_ptr<Display> hidden_;
  std::unique_ptr<GlPainter> painter_;
  uint64_t scene_ = 0;  // the arrival of the scene that the shared texture holds copies for
};

}  // namespace hall

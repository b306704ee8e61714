// Hands a frame to GL ES 3. Owned by the renderer; it lives and dies inside one GL context.
#pragma once

#include <GLES3/gl3.h>

#include <array>
#include <memory>

#include "engine/render/frame.h"
#include "engine/render/gl_textures.h"

namespace hall {

class GlPainter {
 public:
  // Throws DisplayError when the context cannot run the shaders.
  GlPainter();
  GlPainter(const GlPainter&) = delete;
  GlPainter& operator=(const GlPainter&) = delete;
  ~GlPainter();

  // `seconds` moves the ripples.
  void PaintWindow(const Frame& frame, TextureSheet& sheet, PixelSize size, float seconds);
  Image PaintImage(const Frame& frame, TextureSheet& sheet, PixelSize size, float seconds);

 private:
  struct Shader {
    GLuint program = 0;
    GLint viewProjection = -1;
    GLint seconds = -1;
    GLint uvScale = -1;
  };
  struct Surface {
    GLuint framebuffer;
    PixelSize size;
  };

  void Paint(const Frame& frame, TextureSheet& sheet, const Surface& screen, float seconds);
  void BeginPass(const Pass& pass, const Surface& screen);
  void Draw(const DrawCall& call, const Pass& pass, float seconds);
  void Attributes(uint32_t firstVertex);

  // The attributes of the flashes and of the depths, which lie in lists of their own.
  static constexpr GLuint kEffect = 3, kDepth = 4;

  GlTextures textures_;
  std::array<Shader, 3> shaders_;  // by Program
  GLuint layout_ = 0;
  GLuint vertices_ = 0;
  GLuint effects_ = 0;
  GLuint depths_ = 0;
  GLuint indices_ = 0;
  uint32_t firstVertex_ = 0;  // where the attributes read the vertices from
  bool depthsRead_ = false;   // the depths' attribute reads the frame's depths, not 0
  std::shared_ptr<const Texture> captured_;
};

}  // namespace hall

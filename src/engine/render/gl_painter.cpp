/*
 * Draws a frame with a few shader programs and one vertex layout. Each paint brings the textures
 * up to date, sends the frame's lists to GL buffers, then goes through the passes, binding and
 * clearing a surface before drawing its calls. Window and image painting share this path and
 * differ in the surface given to a pass without a target of its own. firstVertex_ and depthsRead_
 * mirror GL state, so that the attributes are set again only when a call needs others; they have
 * to change together with that state.
 */
#include "engine/render/gl_painter.h"

#include <algorithm>
#include <cstddef>
#include <glm/gtc/type_ptr.hpp>
#include <span>
#include <string>
#include <utility>

#include "engine/render/display.h"

namespace hall {
namespace {

// A software rasteriser runs every branch for every pixel, so each program is compiled with only what it
// needs.
constexpr std::array kPreludes = {
    "#version 300 es\n",
    "#version 300 es\n#define EFFECTS\n",
    "#version 300 es\n#define EFFECTS\n#define RIPPLE\n",
};

// The locations have to match the numbers that Attributes passes, kEffect and kDepth among them.
// `effect` is flat: a triangle takes it whole from its last vertex, without blending between
// corners.
constexpr const char* kVertexShader = R"(
uniform mat4 viewProjection;
layout(location = 0) in vec2 inPosition;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec4 inColor;
layout(location = 4) in float inDepth;  // 0 for a call whose vertices all lie in the plane
out vec2 uv;
out vec4 color;
#ifdef EFFECTS
layout(location = 3) in vec4 inEffect;
flat out vec4 effect;
#endif

void main() {
  gl_Position = viewProjection * vec4(inPosition, inDepth, 1.0);
  uv = inUv;
  color = inColor;
#ifdef EFFECTS
  effect = inEffect;
#endif
}
)";

// The texel has its alpha multiplied in already. effect.a moves the colour towards its grey, 0
// leaving it as it is and 1 making it fully grey; effect.rgb is then added, times the painted
// alpha, so that clear pixels gain no light.
constexpr const char* kFragmentShader = R"(
precision highp float;
uniform sampler2D picture;
uniform vec2 uvScale;
uniform float seconds;
in vec2 uv;
in vec4 color;
#ifdef EFFECTS
flat in vec4 effect;
#endif
out vec4 painted;

void main() {
#ifdef RIPPLE
  vec4 texel = texture(picture, (uv + 0.006 * sin(uv.yx * 24.0 + seconds * 2.0)) * uvScale);
#else
  vec4 texel = texture(picture, uv * uvScale);
#endif
  painted = texel * color;
#ifdef EFFECTS
  if (texel.a < 0.01) discard;  // keeps the clear corners of a solid out of the depth buffer
  painted.rgb = mix(painted.rgb, vec3(dot(painted.rgb, vec3(0.299, 0.587, 0.114))), effect.a) + effect.rgb * painted.a;
#endif
}
)";

GLuint Link(const char* prelude) {
  const GLuint program = glCreateProgram();
  for (const auto [kind, body] : {std::pair<GLenum, const char*>{GL_VERTEX_SHADER, kVertexShader},
                                  {GL_FRAGMENT_SHADER, kFragmentShader}}) {
    const GLuint shader = glCreateShader(kind);
    const std::array sources = {prelude, body};
    glShaderSource(shader, sources.size(), sources.data(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader: it stays until the program it is attached to is deleted.
    glDeleteShader(shader);
  }
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked) return program;
  std::array<char, 1024> log{};
  glGetProgramInfoLog(program, log.size(), nullptr, log.data());
  glDeleteProgram(program);
  throw DisplayError(std::string("The shaders cannot be built: ") + log.data());
}

const void* BufferOffset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

// Takes the buffer that is bound to GL_ARRAY_BUFFER at this moment. What is not float is
// normalised, so a byte of 255 reaches the shader as 1.0.
void Attribute(GLuint location, GLint count, GLenum type, size_t offset,
               GLsizei stride = sizeof(FrameVertex)) {
  glVertexAttribPointer(location, count, type, type != GL_FLOAT, stride, BufferOffset(offset));
}

template <class T>
void Stream(GLenum buffer, const FrameList<T>& items) {
  glBufferData(buffer, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), GL_STREAM_DRAW);
}

}  // namespace

GlPainter::GlPainter() {
  for (size_t i = 0; i < shaders_.size(); ++i) {
    const GLuint program = Link(kPreludes[i]);
    shaders_[i] = {program, glGetUniformLocation(program, "viewProjection"),
                   glGetUniformLocation(program, "seconds"), glGetUniformLocation(program, "uvScale")};
  }
  glGenVertexArrays(1, &layout_);
  glGenBuffers(1, &vertices_);
  glGenBuffers(1, &effects_);
  glGenBuffers(1, &depths_);
  glGenBuffers(1, &indices_);
  glBindVertexArray(layout_);
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  // The layout remembers this binding, unlike that of GL_ARRAY_BUFFER, so binding the layout
  // brings the indices back.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
  for (GLuint location = 0; location < kEffect; ++location) glEnableVertexAttribArray(location);

  glEnable(GL_BLEND);
  // GL_ONE for the source, as its colour has been multiplied by alpha already.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_DITHER);
  // Equal depth passes, so a later call still shows over an earlier one in the same plane.
  glDepthFunc(GL_LEQUAL);
}

// The vertices that a call's indices count from begin at its first vertex.
void GlPainter::Attributes(uint32_t firstVertex) {
  const size_t at = size_t{firstVertex} * sizeof(FrameVertex);
  Attribute(0, 2, GL_FLOAT, at + offsetof(FrameVertex, position));
  Attribute(1, 2, GL_FLOAT, at + offsetof(FrameVertex, uv));
  Attribute(2, 4, GL_UNSIGNED_BYTE, at + offsetof(FrameVertex, color));
  glBindBuffer(GL_ARRAY_BUFFER, effects_);
  // Effects and depths lie beside the vertices, one entry per vertex, so the same first vertex
  // counts for all three lists.
  Attribute(kEffect, 4, GL_UNSIGNED_BYTE, size_t{firstVertex} * sizeof(Color32), sizeof(Color32));
  glBindBuffer(GL_ARRAY_BUFFER, depths_);
  Attribute(kDepth, 1, GL_FLOAT, size_t{firstVertex} * sizeof(float), sizeof(float));
  // The vertex buffer has to be bound again, as the next call of this method starts by reading
  // from it.
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
}

GlPainter::~GlPainter() {
  for (const Shader& shader : shaders_) glDeleteProgram(shader.program);
  glDeleteBuffers(1, &vertices_);
  glDeleteBuffers(1, &effects_);
  glDeleteBuffers(1, &depths_);
  glDeleteBuffers(1, &indices_);
  glDeleteVertexArrays(1, &layout_);
}

void GlPainter::PaintWindow(const Frame& frame, TextureSheet& sheet, PixelSize size, float seconds) {
  Paint(frame, sheet, {0, size}, seconds);
}

Image GlPainter::PaintImage(const Frame& frame, TextureSheet& sheet, PixelSize size, float seconds) {
  // The target is kept between calls and made anew only when the size changes.
  if (!captured_ || PixelSize{captured_->width(), captured_->height()} != size)
    captured_ = Texture::Target(size.width, size.height);
  Paint(frame, sheet, {textures_.FramebufferOf(*captured_), size}, seconds);
  Image image(size.width, size.height);
  // Reads the framebuffer that the last pass left bound, so that pass has to be one without a
  // target of its own.
  glReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels().data());
  // GL gives the bottom row first, while an Image starts with the top one.
  image.FlipRows();
  return image;
}

void GlPainter::Paint(const Frame& frame, TextureSheet& sheet, const Surface& screen, float seconds) {
  // Before any drawing, as this may replace the sheet's texture and fills in the pictures that the
  // calls sample.
  textures_.Update(sheet);
  glBindVertexArray(layout_);
  // Flashes only where some call's program shows them, which a frame of plain ones spares; the plain
  // program reads none.
  const bool flashes =
      std::ranges::any_of(frame.calls, [](const DrawCall& call) { return call.program != Program::Plain; });
  if (flashes) {
    glBindBuffer(GL_ARRAY_BUFFER, effects_);
    Stream(GL_ARRAY_BUFFER, frame.effects);
    glEnableVertexAttribArray(kEffect);
  } else {
    glDisableVertexAttribArray(kEffect);
  }
  // Depths only where some call reads them; the others read the attribute's value, 0.
  if (!frame.depths.empty()) {
    glBindBuffer(GL_ARRAY_BUFFER, depths_);
    Stream(GL_ARRAY_BUFFER, frame.depths);
  }
  // Each frame starts from the constant 0, and depthsRead_ is set to match, so that Draw's
  // comparison with it holds.
  glDisableVertexAttribArray(kDepth);
  glVertexAttrib1f(kDepth, 0);
  depthsRead_ = false;
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  Stream(GL_ARRAY_BUFFER, frame.vertices);
  Stream(GL_ELEMENT_ARRAY_BUFFER, frame.indices);
  // The buffers' storage is new, and the attributes read it from the first call's first vertex.
  Attributes(0);
  firstVertex_ = 0;
  for (const Pass& pass : frame.passes) {
    BeginPass(pass, screen);
    for (const DrawCall& call : std::span(frame.calls).subspan(pass.firstCall, pass.callCount))
      Draw(call, pass, seconds);
  }
}

void GlPainter::BeginPass(const Pass& pass, const Surface& screen) {
  const Texture* target = pass.target.get();
  const Surface surface =
      target ? Surface{textures_.FramebufferOf(*target), {target->width(), target->height()}} : screen;
  glBindFramebuffer(GL_FRAMEBUFFER, surface.framebuffer);
  glViewport(0, 0, surface.size.width, surface.size.height);
  if (pass.clear) glClearColor(pass.clear->r, pass.clear->g, pass.clear->b, pass.clear->a);
  // glClear obeys the depth mask, which the last call drawn may have turned off; without this the
  // old depths would stay.
  glDepthMask(GL_TRUE);
  const GLbitfield buffers =
      (pass.clear ? GL_COLOR_BUFFER_BIT : 0) | (pass.hasSolids ? GL_DEPTH_BUFFER_BIT : 0);
  if (buffers) glClear(buffers);
}

void GlPainter::Draw(const DrawCall& call, const Pass& pass, float seconds) {
  const Shader& shader = shaders_[static_cast<size_t>(call.program)];
  glUseProgram(shader.program);
  glUniformMatrix4fv(shader.viewProjection, 1, GL_FALSE, glm::value_ptr(pass.viewProjection));
  glUniform1f(shader.seconds, seconds);
  const Vec2 uvScale = textures_.Bind(call.state.texture, call.state.repeats);
  glUniform2f(shader.uvScale, uvScale.x, uvScale.y);
  const bool testsDepth = pass.hasSolids && call.state.depth != PaintState::Depth::Ignore;
  testsDepth ? glEnable(GL_DEPTH_TEST) : glDisable(GL_DEPTH_TEST);
  glDepthMask(call.state.depth == PaintState::Depth::Write);
  // The indices have 16 bits and count from the call's first vertex: with firstVertex 70000, index
  // 5 reads vertex 70005. Moving the attributes takes several GL calls, so it waits for a change.
  if (std::exchange(firstVertex_, call.firstVertex) != call.firstVertex) Attributes(call.firstVertex);
  if (std::exchange(depthsRead_, call.depths) != call.depths)
    call.depths ? glEnableVertexAttribArray(kDepth) : glDisableVertexAttribArray(kDepth);
  static_assert(sizeof(FrameIndex) == sizeof(GLushort));
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(call.indexCount), GL_UNSIGNED_SHORT,
                 BufferOffset(call.firstIndex * sizeof(FrameIndex)));
}

}  // namespace hall

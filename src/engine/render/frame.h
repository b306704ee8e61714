// One frame, ready for the GPU: triangles in world space, cut into draw calls and camera passes.
// The draw list fills it and the painter reads it; its memory is kept from frame to frame.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/picture.h"

namespace hall {

struct FrameVertex {
  Vec3 position;
  Vec2 uv;
  Color32
      color;  // alpha multiplied in; with alpha 0 it adds, so additive things need no draw call of their own
  Color32 effect;  // the flash, with the amount of grey in place of alpha
};

// Each program can do all that the ones before it do, and costs more.
enum class Program : uint8_t { Plain, Effects, Ripple };

// What a draw call cannot vary.
struct PaintState {
  enum class Depth : uint8_t { Ignore, Test, Write };

  const Texture* texture = nullptr;  // null: the shared sheet
  Depth depth = Depth::Ignore;
  bool repeats = false;
  bool ripple = false;

  bool operator==(const PaintState&) const = default;
};

struct DrawCall {
  PaintState state;
  std::shared_ptr<const Texture> keepsTexture;
  Program program = Program::Plain;
  uint32_t firstIndex = 0;
  uint32_t indexCount = 0;
};

struct Pass {
  Mat4 viewProjection{1};
  std::shared_ptr<const Texture> target;  // null: the screen
  std::optional<Color> clear;
  bool hasSolids = false;
  size_t firstCall = 0;
  size_t callCount = 0;
};

struct Frame {
  std::vector<FrameVertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<DrawCall> calls;
  std::vector<Pass> passes;
};

}  // namespace hall

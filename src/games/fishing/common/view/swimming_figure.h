// Paints a picture of a creature that faces right as a strip through which a wave runs from head to tail,
// over its own shadow. A clip makes it swim by running `phase` from 0 to 1.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/drawable.h"

namespace hall {

class SwimmingFigure : public Drawable {
 public:
  // Its own fields lie beyond what painting asks for ahead of any drawable: it names those that a frame
  // reads, up to what painting reads of the shadow's material.
  SwimmingFigure() { ReadsInFrame(&phase_, &shadow_.picture); }

  const Material& MaterialAt(size_t index) const override { return index == 0 ? material() : shadow_; }

  static void Describe(Type<SwimmingFigure>& type);

 protected:
  void Build(Geometry& geometry) override;
  // Clips set the fields directly, and the shadow's offset follows the figure's turn: what the last Build
  // was made of is kept, and compared.
  bool Outdated() const override;
  // The same strip with its wave moved on, of the same picture and colour: only where its vertices lie
  // changes.
  bool MoveVertices(Geometry& geometry) override;
  // The same vertices whole, uv and colour as Build gives them, for painting's own room.
  bool MoveVerticesTo(VertexRoom& room) override;
  // Every strip of as many columns has the same triangles and runs.
  std::span<const uint32_t> IndicesApart() const override { return strip_->indices; }
  std::span<const Geometry::Run> RunsApart() const override { return strip_->runs; }

 private:
  // What a strip is made of, besides its picture and the colour, which marks the figure dirty itself.
  struct Shape {
    Vec2 size{0};
    float phase = 0;
    int columns = 0;
    float waves = 0;
    float sway = 0;
    float flap = 0;
    Vec3 shadowOffset{0};  // as turned back against the figure's own turn and flip

    bool operator==(const Shape&) const = default;
  };
  // What every strip of as many columns shares.
  struct Strip {
    std::vector<uint32_t> indices;
    std::vector<Geometry::Run> runs;  // the shadow's, then the figure's
    std::vector<float> us;            // of each column, along the picture
  };
  static const Strip& SharedStrip(uint32_t columns);
  Shape ShapeNow() const;
  // Whether the last Build's strip holds for the figure as it stands, but for where its vertices lie.
  bool OnlyMoved() const;
  // Writes the positions of the figure's vertices and then its shadow's, as `built_` says; `kWhole`, their
  // depth, uv and colour too.
  template <bool kWhole>
  void Place(Vertex* figure);

  // What a frame reads to tell that the figure has swum on, and then to place its vertices, lies together
  // right after the drawable's own fields, and is asked for ahead with them: the phase beside what it was
  // built at, then the rest of the strip and what it was built of. The shadow's material, which painting its
  // run reads, comes last.
  float phase_ = 0;
  Shape built_;
  PicturePtr builtPicture_;  // held, so that no other can take its address
  Color32 builtColor_;
  const Strip* strip_ = nullptr;  // of the last Build
  int columns_ = 6;
  float waves_ = 0.6f;  // Along its length.
  float sway_ = 0;      // How far the tail swings to each side.
  float flap_ = 0;      // The share by which its breadth swells and shrinks, as wings do.
  Vec2 shadowOffset_{0};
  // From one column to the next the wave's angle moves on by the same step, whose cosine and sine are kept
  // for the waves and columns that they were worked out for.
  struct WaveStep {
    float waves = 0;
    int columns = 0;
    Vec2 turn{1, 0};
  };
  WaveStep step_;
  Material shadow_;
};

}  // namespace hall

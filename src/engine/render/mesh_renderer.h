// Paints a mesh: an asset, one of the plain shapes, or whatever code hands it or bends it into.
#pragma once

#include <span>
#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/mesh.h"

namespace hall {

class MeshRenderer : public Drawable {
 public:
  enum class Kind { Grid, Card, Box, Sphere, Cylinder };

  // What is painted while no mesh is set.
  struct Shape {
    Kind kind = Kind::Grid;
    Vec3 size{100};
    int columns = 0;  // 0: as many as the kind needs
    int rows = 0;

    static void Describe(Type<Shape>& type);
  };

  const Shape& shape() const { return shape_; }
  void SetShape(const Shape& shape);
  // Null returns to the shape. An unsound mesh is a fault, and is not taken.
  void SetMesh(MeshPtr mesh);
  // As set, without the bending.
  const Mesh& mesh() const;

  // The positions as painted. Setting them bends this renderer's mesh alone, and allocates nothing after
  // the first time; a list of another length is a fault.
  const std::vector<Vec3>& vertices() const { return bent_.empty() ? mesh().positions : bent_; }
  void SetVertices(std::span<const Vec3> positions);

  // Material 0 is material(). A part beyond the last material has that one's look.
  Material& MaterialFor(size_t part);
  const Material& MaterialAt(size_t index) const override;
  size_t MaterialCount() const { return 1 + others_.size(); }

  static void Describe(Type<MeshRenderer>& type);

 protected:
  void Build(Geometry& geometry) override;
  bool Outdated() const override;

 private:
  void Reshape();
  bool Lit() const;
  void Shade(Geometry& geometry) const;

  Shape shape_;
  MeshPtr given_;
  mutable MeshPtr shaped_;
  std::vector<Vec3> bent_;
  std::vector<Material> others_;
  bool builtLit_ = false;
};

}  // namespace hall

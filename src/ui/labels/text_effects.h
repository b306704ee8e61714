// Effects that move or add to the glyphs of a label.
#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/label.h"

namespace hall {

// Changes the geometry of the label on its object whenever that is rebuilt.
class TextEffect : public Component {
 public:
  // For after a setting has changed.
  void Refresh();

 protected:
  virtual void ModifyMesh(const Label& label, Geometry& geometry) const = 0;

  void OnEnable() override;
  void OnDisable() override;

 private:
  Ref<Label> label_;
};

// Spreads each written line's characters apart, away from the side that the text is aligned to.
class TextSpacing : public TextEffect {
 public:
  float Spacing = 1;

  static void Describe(Type<TextSpacing>& type);

 protected:
  void ModifyMesh(const Label& label, Geometry& geometry) const override;
};

// Draws a copy of the text under it, scaled about the object's origin.
class MyShadow : public TextEffect {
 public:
  bool m_UseGraphicAlpha = true;
  Color shadowColor{1, 1, 1, 1};
  Vec2 offset{0};
  float doScale = 1;

  static void Describe(Type<MyShadow>& type);

 protected:
  void ModifyMesh(const Label& label, Geometry& geometry) const override;
};

// A label for display figures, whose line spacing is room before each character instead.
class ArtNumText : public Label {
 protected:
  void Build(Geometry& geometry) override;
};

}  // namespace hall

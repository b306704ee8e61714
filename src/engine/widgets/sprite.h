// A widget that shows a picture: whole, sliced, tiled or partly filled. Without a picture it paints
// nothing, unless it is `plain`.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/render/picture.h"
#include "engine/widgets/widget.h"

namespace hall {

class Sprite : public Widget {
 public:
  Sprite() { OutdatedOnlyByMaterial(); }

  enum class Mode : uint8_t {
    Simple,
    Sliced,  // the picture's borders keep their size
    Tiled,
    Filled,  // only fillAmount() of it shows; a linear fill respects the borders
    Fitted,  // as large as fits with the picture's proportions
  };
  enum class Fill : uint8_t {
    Horizontal,  // from the left; inverted, from the right
    Vertical,    // from the bottom; inverted, from the top
    Radial,      // clockwise from the top; inverted, anticlockwise
  };
  enum class Flip : uint8_t { None, Horizontal, Vertical, Both };

  // A corner radius that makes a circle of any square.
  static constexpr float kRound = 1e6f;

  // A sprite that was never given a size takes that of its first picture.
  void SetPicture(PicturePtr picture) override;

  // The address prefix under which SetSpriteName looks, such as "cards:" or "cards:faces/".
  const std::string& atlas() const { return atlas_; }
  void SetAtlas(std::string atlas);
  // The name last set, else the picture's own. An empty name shows nothing; an unknown one is a fault.
  std::string spriteName() const;
  void SetSpriteName(const std::string& name);
  bool HasSpriteName(const std::string& name) const;

  // Gives the widget the picture's size.
  void SetNativeSize();

  Mode mode() const { return mode_; }
  void SetMode(Mode mode) { Change(mode_, mode); }
  Fill fill() const { return fill_; }
  void SetFill(Fill fill) { Change(fill_, fill); }
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);
  bool fillInverted() const { return fillInverted_; }
  void SetFillInverted(bool inverted) { Change(fillInverted_, inverted); }
  Flip flip() const { return flip_; }
  void SetFlip(Flip flip) { Change(flip_, flip); }

  // The part of the picture shown, from 0 to 1 with y down; beyond that the picture repeats.
  // Slicing and tiling ignore it.
  const Rect& uvRect() const { return uvRect_; }
  void SetUvRect(const Rect& uv);
  // Cuts the corners round, with a smooth edge. Slicing, tiling and filling ignore it.
  float cornerRadius() const { return cornerRadius_; }
  void SetCornerRadius(float radius) { Change(cornerRadius_, radius); }
  // Multiplied into the colour at the top and bottom edges.
  void SetGradient(const Color& top, const Color& bottom);
  // Paints its colour alone while it has no picture: dimmers, rules, bars.
  bool plain() const { return plain_; }
  void SetPlain(bool plain) { Change(plain_, plain); }

  static void Describe(Type<Sprite>& type);

 protected:
  void Build(Geometry& geometry) override;
  bool Outdated() const override { return MaterialChangedSinceAsked() && builtFor_ != picture(); }

 private:
  template <class T>
  void Change(T& field, T value) {
    if (field == value) return;
    field = value;
    MarkDirty();
  }

  void BuildShape(Geometry& geometry) const;
  void Mirror(Geometry& geometry) const;
  void Paint(Geometry& geometry) const;

  PicturePtr builtFor_;
  std::string atlas_;
  std::string spriteName_;
  Mode mode_ = Mode::Simple;
  Fill fill_ = Fill::Horizontal;
  Flip flip_ = Flip::None;
  bool fillInverted_ = false;
  bool plain_ = false;
  float fillAmount_ = 1;
  float cornerRadius_ = 0;
  Rect uvRect_{0, 0, 1, 1};
  Color gradientTop_{1, 1, 1, 1};
  Color gradientBottom_{1, 1, 1, 1};
};

}  // namespace hall

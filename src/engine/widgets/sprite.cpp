/*
 * Turns a sprite's settings into coloured triangles in three passes over one geometry. BuildShape
 * picks the shape by mode, Mirror flips the finished vertices, and Paint colours them by their
 * final height, so a flipped sprite still has its top colour at the top. The setters for shape and
 * shading store through Change, which asks for a rebuild only when a value differs. The picture
 * itself is kept in the material.
 */
#include "engine/widgets/sprite.h"

#include <algorithm>
#include <utility>

#include "engine/base/type.h"
#include "engine/widgets/sprite_shapes.h"

namespace hall {
namespace {

// The largest rectangle of those proportions, resting on the pivot.
Rect Fitted(const Rect& area, Vec2 proportions, Pivot pivot) {
  // The tighter axis decides: a 50 by 50 picture in a 200 by 100 area has ratios 4 and 2, and so
  // becomes 100 by 100.
  const Vec2 size = proportions * std::min(area.width / proportions.x, area.height / proportions.y);
  const Vec2 corner = -PivotOffset(pivot) * size;
  return {corner.x, corner.y, size.x, size.y};
}

Rect FilledPart(Rect area, Sprite::Fill fill, float amount, bool inverted) {
  float& start = fill == Sprite::Fill::Horizontal ? area.x : area.y;
  float& length = fill == Sprite::Fill::Horizontal ? area.width : area.height;
  // The start must move while the length is still whole: at 0 with length 200, a quarter filled
  // from the far end starts at 150 and is 50 long.
  if (inverted) start += length * (1 - amount);
  length *= amount;
  return area;
}

}  // namespace

void Sprite::SetPicture(PicturePtr picture) {
  material().picture = std::move(picture);
  spriteName_.clear();
  if (!sized()) SetNativeSize();
}

void Sprite::SetAtlas(std::string atlas) { atlas_ = std::move(atlas); }

std::string Sprite::spriteName() const {
  return spriteName_.empty() && picture() ? picture()->name : spriteName_;
}

void Sprite::SetSpriteName(const std::string& name) {
  // SetPicture clears the stored name, so the name is set after it.
  SetPicture(name.empty() ? nullptr : Picture::Load(atlas_ + name));
  spriteName_ = name;
}

bool Sprite::HasSpriteName(const std::string& name) const { return Picture::Find(atlas_ + name) != nullptr; }

void Sprite::SetNativeSize() {
  if (picture()) SetSize(picture()->size);
}

// NaN fails the comparison and becomes 0; stored as it is, it would differ from itself and mark
// the sprite dirty on each call.
void Sprite::SetFillAmount(float amount) { Change(fillAmount_, amount > 0 ? std::min(amount, 1.0f) : 0.0f); }

void Sprite::SetUvRect(const Rect& uv) { Change(uvRect_, uv); }

void Sprite::SetGradient(const Color& top, const Color& bottom) {
  Change(gradientTop_, top);
  Change(gradientBottom_, bottom);
}

void Sprite::Build(Geometry& geometry) {
  // Noted before the early return, so that Outdated does not keep asking for a rebuild when a
  // picture yields no triangles.
  builtFor_ = picture();
  if ((!picture() && !plain_) || !(width() > 0 && height() > 0)) return;
  BuildShape(geometry);
  Mirror(geometry);
  Paint(geometry);
}

void Sprite::BuildShape(Geometry& geometry) const {
  // A picture without a size counts as none here, since fitting, tiling and slicing divide by it.
  const Picture* shown =
      picture() && picture()->size.x > 0 && picture()->size.y > 0 ? picture().get() : nullptr;
  const Rect area = mode_ == Mode::Fitted && shown ? Fitted(LocalRect(), shown->size, pivot()) : LocalRect();
  const bool filled = mode_ == Mode::Filled;
  if (filled && fill_ == Fill::Radial) return AddSector(geometry, area, uvRect_, fillAmount_, !fillInverted_);
  if (mode_ == Mode::Tiled && shown) return AddTiled(geometry, area, shown->size);

  // The window only cuts; the picture stays laid out over the whole area, so a half-filled bar
  // shows half the picture instead of a squeezed one.
  const Rect window = filled ? FilledPart(area, fill_, fillAmount_, fillInverted_) : area;
  // Without borders, both modes fall through to the shapes below.
  if ((filled || mode_ == Mode::Sliced) && shown && !shown->border.Empty())
    return AddSliced(geometry, area, *shown, window);
  if (cornerRadius_ > 0 && !filled) return AddRounded(geometry, area, uvRect_, cornerRadius_);
  AddWhole(geometry, area, uvRect_, window);
}

void Sprite::Mirror(Geometry& geometry) const {
  if (flip_ == Flip::None) return;
  const Rect area = LocalRect();
  for (Vertex& vertex : geometry.vertices) {
    // Reflects about the middle of the area: with x 0 and width 100, 10 goes to 90.
    if (flip_ != Flip::Vertical) vertex.position.x = 2 * area.x + area.width - vertex.position.x;
    if (flip_ != Flip::Horizontal) vertex.position.y = 2 * area.y + area.height - vertex.position.y;
  }
  // One mirroring turns the triangles' backs to the front.
  if (flip_ != Flip::Both) std::ranges::reverse(geometry.indices);
}

void Sprite::Paint(Geometry& geometry) const {
  const Rect area = LocalRect();
  for (Vertex& vertex : geometry.vertices) {
    // Measured over the widget's whole rectangle, so a smaller fitted picture may show only part
    // of the gradient.
    const Color shade = Lerp(gradientBottom_, gradientTop_, (vertex.position.y - area.y) / area.height);
    // The vertex's alpha is carried over because AddRounded uses it to fade the outline.
    vertex.color = Color32::From(color().WithAlpha(vertex.color.a / 255.0f) * shade);
  }
}

void Sprite::Describe(Type<Sprite>& type) {
  type.Base<Widget>().Computed("picture", &Sprite::picture, &Sprite::SetPicture);
  type.Property("atlas", &Sprite::atlas, &Sprite::SetAtlas, "atlas");
  type.Computed("spriteName", &Sprite::spriteName, &Sprite::SetSpriteName);
  type.Property("mode", &Sprite::mode, &Sprite::SetMode);
  type.Property("fill", &Sprite::fill, &Sprite::SetFill);
  type.Property("fillAmount", &Sprite::fillAmount, &Sprite::SetFillAmount);
  type.Property("fillInverted", &Sprite::fillInverted, &Sprite::SetFillInverted);
  type.Property("flip", &Sprite::flip, &Sprite::SetFlip);
  type.Property("uvRect", &Sprite::uvRect, &Sprite::SetUvRect);
  type.Property("cornerRadius", &Sprite::cornerRadius, &Sprite::SetCornerRadius);
  type.Property("plain", &Sprite::plain, &Sprite::SetPlain);
  // Each end is a property of its own, whose setter passes the other end back unchanged.
  type.Property(
      "gradientTop", [](const Sprite& self) { return self.gradientTop_; },
      [](Sprite& self, Color top) { self.SetGradient(top, self.gradientBottom_); });
  type.Property(
      "gradientBottom", [](const Sprite& self) { return self.gradientBottom_; },
      [](Sprite& self, Color bottom) { self.SetGradient(self.gradientTop_, bottom); });
  type.Method("SetNativeSize", &Sprite::SetNativeSize);
}

}  // namespace hall

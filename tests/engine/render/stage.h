// A world with a UI root on a screen of the design size, so that one unit is one pixel.
#pragma once

#include <gmock/gmock.h>

#include <cstdlib>
#include <ostream>

#include "engine/base/registry.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/ui_root.h"

namespace hall {

constexpr Color32 kBlack{0, 0, 0}, kWhite{255, 255, 255}, kRed{255, 0, 0}, kGreen{0, 255, 0},
    kBlue{0, 0, 255};

inline void PrintTo(const Color32& color, std::ostream* out) {
  *out << int{color.r} << "," << int{color.g} << "," << int{color.b} << "," << int{color.a};
}

MATCHER_P(Near, color, testing::PrintToString(color)) {
  constexpr int kTolerance = 6;
  return std::abs(arg.r - color.r) <= kTolerance && std::abs(arg.g - color.g) <= kTolerance &&
         std::abs(arg.b - color.b) <= kTolerance && std::abs(arg.a - color.a) <= kTolerance;
}

// Red and green above, blue and white below.
inline Image Quarters(int side = 40) {
  Image image(side, side, kWhite);
  const int half = side / 2;
  image.Paste(Image(half, half, kRed), 0, 0);
  image.Paste(Image(half, half, kGreen), half, 0);
  image.Paste(Image(half, half, kBlue), 0, half);
  return image;
}

class Stage : public testing::Test {
 protected:
  Stage() {
    root.AddComponent<UiRoot>();
    Step();
  }

  static void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) The<World>().Step(kFrameSeconds);
  }

  template <class T>
  static T& Add(Object* parent, Vec3 at = Vec3(0)) {
    Object& object = Object::Create("Thing", parent);
    object.SetLocalPosition(at);
    return object.AddComponent<T>();
  }

  static Sprite& AddSprite(Object& parent, Vec2 at, Vec2 size, PicturePtr picture) {
    Sprite& sprite = Add<Sprite>(&parent, {at, 0});
    sprite.SetSize(size);
    sprite.SetPicture(std::move(picture));
    return sprite;
  }

  static Sprite& AddBlock(Object& parent, Vec2 at, Vec2 size, Color32 color) {
    Sprite& sprite = AddSprite(parent, at, size, nullptr);
    sprite.SetPlain(true);
    sprite.SetColor(Color::Bytes(color.r, color.g, color.b, color.a));
    return sprite;
  }

  void Shoot() { shot = The<Renderer>().Capture(); }
  // The pixel to the upper right of a point, which is counted from the centre with y up.
  Color32 At(int x, int y) const { return shot.At(shot.width() / 2 + x, shot.height() / 2 - y - 1); }

  static constexpr float kFrameSeconds = 0.02f;
  Object& root = Object::Create("Root");
  Image shot;
};

}  // namespace hall

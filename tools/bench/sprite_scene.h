// The engine's bench scene: moving sprites with a label after every tenth, as many times over as asked, on
// the screen of the design size.
#pragma once

#include <fmt/core.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/render/picture.h"
#include "engine/render/screen.h"
#include "engine/scene/object.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/ui_root.h"

namespace hall::bench {

inline constexpr int kSprites = 2000;
inline constexpr int kLabels = 200;
inline constexpr int kPictures = 8;
inline constexpr int kSide = 32;
inline constexpr float kFrameSeconds = 1.0f / 60;
inline constexpr Vec2 kHalfScreen = Vec2(Screen::kDesignWidth, Screen::kDesignHeight) / 2.0f;

// Bounces about the screen.
struct Drift {
  explicit Drift(int number = 0)
      : position(Vec2(number * 613 % 1300, number * 389 % 720) - Vec2(650, 360)),
        velocity(number * 37 % 200 - 100, number * 53 % 200 - 100) {}

  Vec2 Step() {
    position += velocity * kFrameSeconds;
    for (const int axis : {0, 1}) {
      if (std::abs(position[axis]) > kHalfScreen[axis]) velocity[axis] = -velocity[axis];
    }
    return position;
  }

  Vec2 position;
  Vec2 velocity;
};

class Drifter : public Component {
 public:
  Drift drift;

 protected:
  void OnUpdate() override { object().SetLocalXY(drift.Step()); }
};

inline Image PictureNumber(int number) {
  return Image(kSide, kSide, {static_cast<uint8_t>(number * 30), 128, 200, 200});
}

// `times` as many sprites and labels; a label after every tenth sprite, so that their textures interleave.
inline Object& BuildScene(int times) {
  std::vector<PicturePtr> pictures;
  for (int i = 0; i < kPictures; ++i) pictures.push_back(Picture::Of(PictureNumber(i)));
  Object& root = Object::Create("Root");
  root.AddComponent<UiRoot>();
  for (int i = 0; i < kSprites * times; ++i) {
    Object& object = Object::Create("Sprite", &root);
    object.AddComponent<Sprite>().SetPicture(pictures[i % kPictures]);
    object.AddComponent<Drifter>().drift = Drift(i);
    if (i % (kSprites / kLabels) != 0) continue;
    Label& label = Object::Create("Label", &root).AddComponent<Label>();
    label.object().SetLocalXY(Drift(i + 1).position);
    label.SetOverflow(Label::Overflow::ResizeFreely);
    label.SetText(fmt::format("Win {}", 1000 + i % kSprites));
  }
  return root;
}

}  // namespace hall::bench

// The won amount that rises from a seat and fades. `kit.FlyText` makes one.
#pragma once

#include <cstdint>

#include "engine/animation/tween_components.h"
#include "engine/scene/component.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"

namespace hall {

class FlyText : public Component {
 public:
  Ref<Sprite> chipsicon;
  Ref<Label> chipsvalue;
  Ref<PositionTween> twenpos;
  Ref<AlphaTween> twenalp;

  void ResetFlyText();
  void ShowFlyText(int64_t value);

  static void Describe(Type<FlyText>& type);
};

}  // namespace hall

// A lamp of the Shz machine: the line badges beside its reels and the 24 boxes of its marquee ring. It lights
// by showing its lit pictures over its unlit one, and a frame marks the box where a runner stopped.
#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/sprite.h"

namespace hall {

class ShzMaryBox : public Component {
 public:
  Ref<Sprite> textureOff, textureRightOn, textureLeftOn;
  Ref<Object> lightObj;  // the child "Kuang" when not set
  bool iOn = false;

  void SetOn(bool on);
  bool GetOn() const { return iOn; }
  void LightFrame();

  static void Describe(Type<ShzMaryBox>& type);

 private:
  Object* Frame();
};

}  // namespace hall

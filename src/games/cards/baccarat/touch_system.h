// A touch area over a squeezed card's picture: a tap turns the card a quarter, a drag bends it toward the
// finger. The table hands it a card only when the viewer squeezes that card's side, which enables it; an
// area without a card takes no touches.
#pragma once

#include "engine/scene/component.h"

namespace hall {

class A_Pokers;

class TouchSystem : public Component {
 public:
  Ref<A_Pokers> touchPoker;

  void SetTouchPoker(A_Pokers* newPoker, bool isOwner);
  // The back with the rotate hint, or the plain one.
  void EnableClickText(bool bEnable);
  void EnableTouch(bool bEnable);
  void ClickRotate();
  bool touchable() const;

  static void Describe(Type<TouchSystem>& type);

 protected:
  void OnCreate() override;

 private:
  // Where the finger is, in design units.
  Vec2 Finger() const;
};

}  // namespace hall

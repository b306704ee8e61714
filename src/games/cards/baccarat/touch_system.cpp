/*
 * Turns taps and drags on a touch area into moves of the card it holds. The listener's callbacks
 * look up the card's curve at the moment of the event, so the card may be exchanged or taken away
 * between events, and a missing card or curve makes them do nothing.
 */
#include "games/cards/baccarat/touch_system.h"

#include "core/base/offer.h"
#include "engine/base/type.h"
#include "engine/input/box_collider.h"
#include "engine/input/pointer_listener.h"
#include "engine/scene/object.h"
#include "games/cards/baccarat/a_pokers.h"
#include "games/cards/baccarat/curve.h"

namespace hall {

void TouchSystem::OnCreate() {
  PointerListener& listener = PointerListener::Of(object());
  listener.onClick.Set(*this, [this] { ClickRotate(); });
  // The drag's start fixes the anchor from which later drag positions are measured, so both must
  // come from Finger(), in this area's local coordinates.
  listener.onDragBegin.Set(*this, [this] {
    if (Curve* curve = touchPoker ? touchPoker->curve() : nullptr) curve->setTouchPoint(Finger());
    EnableClickText(false);
  });
  listener.onDrag.Set(*this, [this](Vec2) {
    if (Curve* curve = touchPoker ? touchPoker->curve() : nullptr) curve->updateCurve(Finger());
  });
  EnableTouch(false);
}

Vec2 TouchSystem::Finger() const {
  return PointerListener::Of(const_cast<Object&>(object())).pointer().LocalPosition(object());
}

void TouchSystem::SetTouchPoker(A_Pokers* newPoker, bool isOwner) {
  // The card is stored first because the two calls below read it. A null card with isOwner false
  // detaches the area, as the desk's reset does.
  touchPoker = newPoker;
  if (isOwner) {
    EnableClickText(true);
    EnableTouch(true);
  } else {
    EnableTouch(false);
  }
}

void TouchSystem::EnableClickText(bool bEnable) {
  if (touchPoker) touchPoker->SetBackPic(bEnable);
}

// An area that holds no card takes nothing, whatever it was asked.
void TouchSystem::EnableTouch(bool bEnable) {
  if (BoxCollider* box = object().GetComponent<BoxCollider>()) box->SetEnabled(bEnable && touchPoker);
}

bool TouchSystem::touchable() const {
  const BoxCollider* box = object().GetComponent<BoxCollider>();
  return box && box->enabled();
}

void TouchSystem::ClickRotate() {
  Curve* curve = touchPoker ? touchPoker->curve() : nullptr;
  // A tap during a turn, or on an opened card, is dropped here.
  if (curve && curve->isCanRotate()) curve->StartRotateAntiClockwise();
}

void TouchSystem::Describe(Type<TouchSystem>& type) {
  type.FIELD(TouchSystem, touchPoker);
  type.Method("SetTouchPoker", &TouchSystem::SetTouchPoker).Method("EnableTouch", &TouchSystem::EnableTouch);
  type.Method("EnableClickText", &TouchSystem::EnableClickText)
      .Method("ClickRotate", &TouchSystem::ClickRotate);
  type.Method("touchable", &TouchSystem::touchable);
}

}  // namespace hall

/*
 * Tells touches on the sea from those on controls by whether the object hit carries a
 * SeaTouchReceiver, and hands presses on the background or on a fish to the current FishingGame,
 * if there is one.
 */
#include "games/fishing/common/view/touch.h"

#include "engine/input/input.h"
#include "games/fishing/common/room/fishing_game.h"
#include "games/fishing/common/view/fish_manager.h"

namespace hall {

bool SeaTouchReceiver::IsOverControl(Vec2 pixel) {
  const Object* top = The<Input>().TopAt(pixel);
  return top && !top->GetComponent<SeaTouchReceiver>();
}

bool SeaTouchReceiver::IsControl(const Object* landedOn) {
  return landedOn && !landedOn->GetComponent<SeaTouchReceiver>();
}

SeaTouchTarget* SeaTouchReceiver::Target() { return FishingGame::Current(); }

void FishBgPoint::OnPress(const Pointer&) {
  if (SeaTouchTarget* target = Target()) target->OnBackgroundTouched();
}

void FishPointer::OnPress(const Pointer&) {
  const FishView* view = object().GetComponentInParent<FishView>();
  // A view that holds no fish reports nothing.
  if (Target() && view && view->fish()) Target()->OnFishTouched(*view->fish());
}

}  // namespace hall

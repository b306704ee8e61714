/*
 * Turns pointer events and the interactable flag into a pressed or disabled look, and clicks into
 * a sound request followed by onClick. A look saves what it replaces when it begins and puts it
 * back when it ends, so ShowPressed ignores repeated calls that would save the pressed look as the
 * one at rest.
 */
#include "engine/widgets/button.h"

#include <utility>

#include "engine/base/registry.h"
#include "engine/base/type.h"
#include "engine/input/box_collider.h"
#include "engine/render/drawable.h"
#include "engine/scene/object.h"

namespace hall {

void Button::SetInteractable(bool interactable) {
  // Before OnCreate only the flag is kept; OnCreate then shows the disabled look if it is needed.
  if (std::exchange(interactable_, interactable) == interactable || !created_) return;
  // The pressed look must end first: both looks save into restPicture_, and the pressed picture
  // would otherwise be taken for the one at rest.
  ShowPressed(false);
  ShowDisabled(!interactable);
}

void Button::Click() {
  if (!interactable_) return;
  if (!silent) The<ButtonSounds>().requested.Emit(sound);
  onClick.Emit();
}

void Button::OnPress(const Pointer&) {
  held_ = true;
  ShowPressed(true);
}

void Button::OnRelease(const Pointer&) {
  held_ = false;
  ShowPressed(false);
}

void Button::OnCreate() {
  BoxCollider::Ensure(object());
  created_ = true;
  if (!interactable_) ShowDisabled(true);
}

void Button::OnDisable() {
  // If held_ stayed set, the pointer's next entry could show the button pressed again.
  held_ = false;
  ShowPressed(false);
}

Drawable* Button::Face() const { return face ? face.get() : object().GetComponent<Drawable>(); }

void Button::ShowPressed(bool pressed) {
  // A press on a button that cannot be used counts as a wish for the look at rest.
  pressed = pressed && interactable_;
  if (std::exchange(looksPressed_, pressed) == pressed) return;
  // A scale that a tween or a handler has set in the meantime stays.
  if (pressed) {
    restScale_ = object().localScale();
    object().SetLocalScale(restScale_ * pressedScale);
  } else if (object().localScale() == restScale_ * pressedScale) {
    object().SetLocalScale(restScale_);
  }
  if (Drawable* drawable = Face()) {
    Color& tint = drawable->material().tint;
    if (pressed) restTint_ = tint;
    tint = pressed ? restTint_ * pressedTint : restTint_;
  }
  SwapPicture(pressedPicture, pressed);
}

void Button::ShowDisabled(bool disabled) {
  if (disabledPicture) return SwapPicture(disabledPicture, disabled);
  // Grey alone would leave a bright button looking like a silver one.
  constexpr Color kDimmed{0.62f, 0.6f, 0.7f, 1};
  for (Drawable* drawable : object().GetComponentsInChildren<Drawable>()) {
    drawable->SetGrey(disabled);
    drawable->material().tint = disabled ? kDimmed : Color::White();
  }
}

void Button::SwapPicture(const PicturePtr& look, bool on) {
  Drawable* drawable = Face();
  if (!look || !drawable) return;
  PicturePtr& shown = drawable->material().picture;
  if (on) {
    restPicture_ = std::exchange(shown, look);
  } else if (shown == look) {
    shown = restPicture_;
  }
}

void Button::Describe(Type<Button>& type) {
  type.Field("onClick", &Button::onClick);
  type.Field("face", &Button::face);
  type.Field("pressedScale", &Button::pressedScale);
  type.Field("pressedTint", &Button::pressedTint);
  type.Field("pressedPicture", &Button::pressedPicture);
  type.Field("disabledPicture", &Button::disabledPicture);
  type.Field("sound", &Button::sound, "sound_key");
  type.Field("silent", &Button::silent);
  type.Property("interactable", &Button::interactable, &Button::SetInteractable);
  type.Method("Click", &Button::Click);
}

}  // namespace hall

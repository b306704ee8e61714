// Makes its object answer to taps: it dips and darkens while pressed, turns grey when it cannot be
// used, and asks for a click sound. Code hears it through `onClick`, or through `OnTap` as on any object.
#pragma once

#include <memory>
#include <string>

#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/input/input_handler.h"

namespace hall {

class Drawable;
struct Picture;

// Where the application hears which sound a tapped button asks for. One instance, in the registry.
struct ButtonSounds {
  // With the button's sound key, which is empty for the usual click.
  Event<std::string> requested;
};

class Button : public InputHandler {
 public:
  Event<> onClick;

  // What darkens and changes its picture; without it, the object's own drawable.
  Ref<Drawable> face;
  float pressedScale = 0.95f;
  Color pressedTint{0.85f, 0.85f, 0.85f, 1};
  std::shared_ptr<const Picture> pressedPicture;
  // Shown while it cannot be used. Without it, all on and below the object turns grey.
  std::shared_ptr<const Picture> disabledPicture;

  std::string sound;
  bool silent = false;

  // A button that cannot be used still covers what lies behind it, and no handler on its object
  // hears taps.
  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable);

  // Does what a tap does.
  virtual void Click();

  void OnPress(const Pointer&) override;
  void OnRelease(const Pointer&) override;
  void OnClick(const Pointer&) override { Click(); }
  void OnEnter(const Pointer&) override { ShowPressed(held_); }
  void OnExit(const Pointer&) override { ShowPressed(false); }
  bool RefusesTaps() const override { return !interactable_; }

  static void Describe(Type<Button>& type);

 protected:
  void OnCreate() override;
  void OnDisable() override;

 private:
  Drawable* Face() const;
  void ShowPressed(bool pressed);
  void ShowDisabled(bool disabled);
  void SwapPicture(const std::shared_ptr<const Picture>& look, bool on);

  std::shared_ptr<const Picture> restPicture_;
  Vec3 restScale_{1};
  Color restTint_{1, 1, 1, 1};
  bool interactable_ = true;
  bool created_ = false;
  bool held_ = false;
  bool looksPressed_ = false;
};

}  // namespace hall

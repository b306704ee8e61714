// The one veil that dims the screen below the window shown last, and takes the touches there. The window
// manager makes it once in each scene.
#pragma once

#include "engine/scene/component.h"

namespace hall {

class BoxCollider;
class Panel;
class Sprite;
enum class UIColliderType;

class WindowCollider : public Component {
 public:
  static constexpr float defaultAlpha = 0.4f;

  // Its panel goes one below `depth`.
  void Show(UIColliderType colliderType, int depth, float colliderAlpha);
  void Hide();
  // These leave it taking touches.
  void HideBg();
  void ShowBg();
  // At `fraction` of its alpha, as the window over it fades out.
  void Fade(float fraction);

  static void Describe(Type<WindowCollider>& type);

 protected:
  void OnCreate() override;

 private:
  Ref<Sprite> bg_;
  Ref<BoxCollider> bc_;
  Ref<Panel> panel_;
  float currentAlpha_ = defaultAlpha;
};

}  // namespace hall

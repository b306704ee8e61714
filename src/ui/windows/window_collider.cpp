/*
 * Sets how dark the veil is, whether it takes touches and at what depth its panel lies. `Show`
 * settles the alpha for the window above, and the later calls work from that stored value.
 */
#include "ui/windows/window_collider.h"

#include <algorithm>

#include "engine/base/type.h"
#include "engine/input/box_collider.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/sprite.h"
#include "ui/windows/base_window.h"

namespace hall {

void WindowCollider::OnCreate() {
  if (!bg_) bg_ = object().GetComponentInChildren<Sprite>();
  if (!bc_) bc_ = object().GetComponentInChildren<BoxCollider>();
}

void WindowCollider::Show(UIColliderType colliderType, int depth, float colliderAlpha) {
  const bool modal = colliderType == UIColliderType::Normal;
  // The usual alpha is a marker that selects `defaultAlpha`. The comparison is exact, so callers
  // must pass the constant itself.
  const float alpha = colliderAlpha == BaseWindow::kUsualColliderAlpha ? defaultAlpha : colliderAlpha;
  currentAlpha_ = modal ? alpha : 0;
  bg_->object().SetActive(modal);
  bc_->SetEnabled(modal);
  ShowBg();
  panel_->SetDepth(depth - 1);
}

void WindowCollider::Hide() { bg_->object().SetActive(false); }

void WindowCollider::HideBg() { bg_->SetAlpha(0); }

void WindowCollider::ShowBg() { bg_->SetAlpha(currentAlpha_); }

// Scaling starts from the stored alpha and not from the sprite's present one, so repeated calls
// don't compound: 0.4 at a fraction of 0.5 gives 0.2 every time.
void WindowCollider::Fade(float fraction) { bg_->SetAlpha(currentAlpha_ * std::clamp(fraction, 0.0f, 1.0f)); }

void WindowCollider::Describe(Type<WindowCollider>& type) {
  type.Field("bg", &WindowCollider::bg_)
      .Field("bc", &WindowCollider::bc_)
      .Field("panel", &WindowCollider::panel_)
      .Method("Show", &WindowCollider::Show)
      .Method("Hide", &WindowCollider::Hide)
      .Method("HideBg", &WindowCollider::HideBg)
      .Method("ShowBg", &WindowCollider::ShowBg);
}

}  // namespace hall

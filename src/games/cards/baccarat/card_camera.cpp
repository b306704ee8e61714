/*
 * Each late update recomputes the camera's field of view from the interface root's active height,
 * so the 3D cards keep their scale against the interface.
 */
#include "games/cards/baccarat/card_camera.h"

#include <cmath>

#include "core/base/offer.h"
#include "engine/base/type.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/widgets/ui_root.h"

namespace hall {

void CardCamera::OnLateUpdate() {
  Camera* camera = object().GetComponent<Camera>();
  const UiRoot* root = object().GetComponentInParent<UiRoot>();
  if (!camera || !root) return;
  // The height scales the tangent of the half angle, not the angle. At an active height of 750 the
  // view stays 70 degrees; at 1500 it is about 109.
  const float half = std::tan(glm::radians(designField / 2)) * root->ActiveHeight() / kDesignHeight;
  camera->fieldOfView = 2 * glm::degrees(std::atan(half));
}

void CardCamera::Describe(Type<CardCamera>& type) { type.FIELD(CardCamera, designField); }

}  // namespace hall

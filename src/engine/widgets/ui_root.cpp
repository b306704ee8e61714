#include "engine/widgets/ui_root.h"

#include "engine/base/registry.h"
#include "engine/base/type.h"
#include "engine/render/draw_order.h"
#include "engine/render/screen.h"
#include "engine/scene/object.h"

namespace hall {

Vec2 UiRoot::ActiveSize() const { return The<Screen>().SizeInUnits(); }

// The rest of the scene, with its cameras, may not be awake yet, so the search waits for the start.
void UiRoot::OnEnable() { FitCamera(); }

void UiRoot::OnStart() { OnLateUpdate(); }

void UiRoot::OnLateUpdate() {
  if (!camera) camera = &OwnCamera();
  FitCamera();
}

Camera& UiRoot::OwnCamera() {
  if (Camera* drawing = Camera::For(object()); drawing && drawing->orthographic) return *drawing;
  Camera& added = object().AddComponent<Camera>();
  added.layerMask = 1u << (DrawnLayer(object()) & 31);
  return added;
}

void UiRoot::FitCamera() {
  if (camera) camera->orthographicSize = ActiveHeight() / 2;
}

void UiRoot::Describe(Type<UiRoot>& type) {
  type.Base<Panel>().Field("camera", &UiRoot::camera).Computed("activeHeight", &UiRoot::ActiveHeight);
}

}  // namespace hall

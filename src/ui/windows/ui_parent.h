// Sits on a scene's UI root and says where windows go. When the language changes, it has everything below it
// follow.
#pragma once

#include "engine/scene/component.h"
#include "ui/windows/role_scope.h"

namespace hall {

class Camera;

class UIParent : public Component {
 public:
  // Without these, the scene's objects named "NormalRoot", "PopupRoot" and "ColliderRoot".
  Ref<Object> normalRoot;
  Ref<Object> popupRoot;
  Ref<Object> colliderRoot;
  // Without it, the lasting settings object, which the first scene to need it makes.
  Ref<Object> LoadRequestRoot;
  // Without it, the camera that draws this object.
  Ref<Camera> uiCamera;

  // The one created last; null when that is gone.
  static UIParent* Ins();

  static void Describe(Type<UIParent>& type);

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void FollowLanguage();

  RoleScope roles_;
};

}  // namespace hall

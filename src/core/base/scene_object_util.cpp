#include "core/base/scene_object_util.h"

namespace hall {

Object* SceneObjectUtil::FindTheChildNode(const Object& goParent, std::string_view childName) {
  if (Object* direct = goParent.Find(childName)) return direct;
  for (const auto& child : goParent.children()) {
    if (Object* found = FindTheChildNode(*child, childName)) return found;
  }
  return nullptr;
}

void SceneObjectUtil::AddChildNodeToParentNode(Object& parents, Object& child) {
  child.SetParent(&parents);
  child.ResetTransform();
}

void SceneObjectUtil::SetChildsActive(const Object& parent, bool active) {
  for (Object* child : parent.Children()) child->SetActive(active);
}

}  // namespace hall

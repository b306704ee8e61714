// Searching and arranging the children of an object.
#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace hall {

struct SceneObjectUtil {
  // A direct child (or a path of them) wins; after that each branch is searched whole, in order. Null when
  // there is none.
  static Object* FindTheChildNode(const Object& goParent, std::string_view childName);

  template <class T>
  static T* GetTheChildNodeComponetScripts(const Object& goParent, std::string_view childName) {
    const Object* child = FindTheChildNode(goParent, childName);
    return child ? child->GetComponent<T>() : nullptr;
  }

  // Gives the child a new T in place of those that it has.
  template <class T>
  static T* AddChildNodeCompnent(const Object& goParent, std::string_view childName) {
    Object* child = FindTheChildNode(goParent, childName);
    if (!child) return nullptr;
    for (T* old : child->GetComponents<T>()) old->RemoveComponent();
    return &child->AddComponent<T>();
  }

  // Also resets the child's local transform.
  static void AddChildNodeToParentNode(Object& parents, Object& child);
  static void SetChildsActive(const Object& parent, bool active);
  static void RemoveChilds(Object& parent) { parent.DiscardChildren(); }
};

}  // namespace hall

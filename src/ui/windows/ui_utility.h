// Depth numbering, and small operations on trees of objects. A panel's depth adds to those of the panels
// above it; here "depth" is that sum, counted from the object given.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/object.h"

namespace hall {

class Panel;

struct UIUtility {
  // Gives the i-th of the sorted panels `depth + i`, and returns their number. Panels that shared a depth go
  // on sharing one, because they are painted in tree order among the widgets around them.
  static int SetTargetPanel(Object& obj, int depth);
  // By ascending depth, then in tree order.
  static std::vector<Panel*> GetPanelSorted(Object& target, bool includeInactive);
  // The greatest int when there is no panel.
  static int LowestDepth(Object& target);

  // A direct child (or a path) first, else the same search below each child in turn.
  static Object* FindDeepChild(const Object& target, std::string_view childName);
  template <class T>
  static T* FindDeepChild(const Object& target, std::string_view childName) {
    const Object* child = FindDeepChild(target, childName);
    return child ? child->GetComponent<T>() : nullptr;
  }
  static void AddChildToTarget(Object& target, Object& child);
  static void ChangeChildLayer(Object& t, int layer);

  static void Describe(Type<UIUtility>& type);
};

}  // namespace hall

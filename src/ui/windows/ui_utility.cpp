/*
 * Renumbers the panels of a tree by their summed depth, and offers small walks that find, attach
 * and relayer objects. `Gather` adds up the depths on the way down and `SortedLayers` orders the
 * result, which the panel methods then read. Only `SetTargetPanel` writes depths back, after
 * turning the sums into each panel's own share.
 */
#include "ui/windows/ui_utility.h"

#include <algorithm>
#include <limits>
#include <map>

#include "engine/base/type.h"
#include "engine/widgets/panel.h"

namespace hall {
namespace {

// `above` is the nearest panel higher up within the target, null for a topmost one, and `depth` is
// the sum down to this panel.
struct Layer {
  Panel* panel;
  const Panel* above;
  int depth;
  size_t order;  // In the tree.
};

// `above` goes by value, so each branch carries its own sum: a panel of 5 with a panel of 3 below
// it yields 5 and 8. An object without a panel hands on what it got.
void Gather(Object& object, Layer above, bool includeInactive, std::vector<Layer>& layers) {
  if (!includeInactive && !object.activeSelf()) return;
  if (Panel* panel = object.GetComponent<Panel>()) {
    above = {panel, above.panel, above.depth + panel->depth(), layers.size()};
    layers.push_back(above);
  }
  for (const auto& child : object.children()) Gather(*child, above, includeInactive, layers);
}

std::vector<Layer> SortedLayers(Object& target, bool includeInactive) {
  std::vector<Layer> layers;
  Gather(target, {}, includeInactive, layers);
  // The tree order breaks ties, which makes the result definite although this sort is not stable.
  std::ranges::sort(layers, {}, [](const Layer& layer) { return std::pair(layer.depth, layer.order); });
  return layers;
}

}  // namespace

// With `depth` 10, the sums 0, 3, 3, 7 become 10, 11, 11, 13: equals take the place of the first
// among them, and the number after is left out.
int UIUtility::SetTargetPanel(Object& obj, int depth) {
  const std::vector<Layer> layers = SortedLayers(obj, true);
  // The null entry stands for having no panel above, so a topmost panel is given its whole number.
  std::map<const Panel*, int> numbers{{nullptr, 0}};
  for (const Layer& layer : layers) {
    const auto firstEqual = std::ranges::lower_bound(layers, layer.depth, {}, &Layer::depth);
    numbers[layer.panel] = depth + static_cast<int>(firstEqual - layers.begin());
  }
  // This needs a second pass, because a panel with a negative depth sorts before the one above it,
  // whose number must be known for the subtraction. A panel numbered 13 below one numbered 11 is
  // set to 2.
  for (const Layer& layer : layers) layer.panel->SetDepth(numbers[layer.panel] - numbers[layer.above]);
  return static_cast<int>(layers.size());
}

std::vector<Panel*> UIUtility::GetPanelSorted(Object& target, bool includeInactive) {
  std::vector<Panel*> panels;
  for (const Layer& layer : SortedLayers(target, includeInactive)) panels.push_back(layer.panel);
  return panels;
}

int UIUtility::LowestDepth(Object& target) {
  const std::vector<Layer> layers = SortedLayers(target, true);
  return layers.empty() ? std::numeric_limits<int>::max() : layers.front().depth;
}

// The search goes depth first: a match far down in the first child's tree beats a nearer one in
// the second's.
Object* UIUtility::FindDeepChild(const Object& target, std::string_view childName) {
  if (Object* child = target.Find(childName)) return child;
  for (const auto& child : target.children()) {
    if (Object* found = FindDeepChild(*child, childName)) return found;
  }
  return nullptr;
}

void UIUtility::AddChildToTarget(Object& target, Object& child) {
  child.SetParent(&target);
  child.ResetTransform();
  ChangeChildLayer(child, target.layer());
}

void UIUtility::ChangeChildLayer(Object& t, int layer) {
  t.SetLayer(layer);
  for (const auto& child : t.children()) ChangeChildLayer(*child, layer);
}

void UIUtility::Describe(Type<UIUtility>& type) {
  type.Static("SetTargetPanel", &SetTargetPanel)
      .Static("GetPanelSorted", &GetPanelSorted)
      .Static("AddChildToTarget", &AddChildToTarget)
      .Static("ChangeChildLayer", &ChangeChildLayer)
      .Static("FindDeepChild",
              [](Object& target, std::string_view name, std::string_view component) -> Value {
                // Scripts get both forms under one name: a blank `component` returns the object
                // itself, any other the component of that name.
                Object* child = FindDeepChild(target, name);
                if (!child || component.empty()) return child;
                return child->GetComponentNamed(component);
              });
}

}  // namespace hall

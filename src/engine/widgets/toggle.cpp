/*
 * Each change of state, whether by a tap, by code or by loading, goes through `Switch`, which
 * turns off the rest of the group before it swaps the two lists of objects and reports. `OnCreate`
 * shows the state once more, since a loaded "off" equals the default and `Switch` returns before
 * showing it.
 */
#include "engine/widgets/toggle.h"

#include "engine/base/type.h"
#include "engine/scene/object.h"

namespace hall {
namespace {

void SetAllActive(const std::vector<Ref<Object>>& objects, bool active) {
  for (const Ref<Object>& object : objects) {
    if (object) object->SetActive(active);
  }
}

}  // namespace

void Toggle::Click() {
  if (interactable()) SetOn(group != 0 || !on_);
  Button::Click();
}

void Toggle::OnCreate() {
  Button::OnCreate();
  ShowState();
}

void Toggle::Switch(bool on, bool report) {
  if (on == on_) return;
  const Object* root = groupRoot ? groupRoot.get() : object().parent();
  if (on && group != 0 && root) {
    for (Toggle* other : root->GetComponentsInChildren<Toggle>()) {
      // This toggle is among its own group here, but `on_` is still false, so its call returns at
      // once.
      if (other->group == group) other->Switch(false, report);
    }
  }
  on_ = on;
  ShowState();
  if (report) onChange.Emit(on);
}

void Toggle::ShowState() {
  // Hiding comes first, so an object in both lists stays shown.
  SetAllActive(on_ ? shownWhileOff : shownWhileOn, false);
  SetAllActive(on_ ? shownWhileOn : shownWhileOff, true);
}

void Toggle::Describe(Type<Toggle>& type) {
  type.Base<Button>();
  type.Field("group", &Toggle::group);
  type.Field("groupRoot", &Toggle::groupRoot);
  type.Field("shownWhileOn", &Toggle::shownWhileOn);
  type.Field("shownWhileOff", &Toggle::shownWhileOff);
  // Loaded before the handlers, which so do not hear the first state.
  type.Property("isOn", &Toggle::isOn, &Toggle::SetOn);
  type.Field("onChange", &Toggle::onChange);
  type.Method("SetOnSilently", &Toggle::SetOnSilently);
}

}  // namespace hall

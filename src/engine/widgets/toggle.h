// A button that is on or off: a check box, or, in a group, a radio button or a tab.
#pragma once

#include <vector>

#include "engine/widgets/button.h"

namespace hall {

class Toggle : public Button {
 public:
  // Of the toggles with the same number, other than 0, at most one is on, and a tap does not turn
  // it off. The group reaches over all below `groupRoot`, which is the parent unless it is set.
  int group = 0;
  Ref<Object> groupRoot;

  std::vector<Ref<Object>> shownWhileOn;
  std::vector<Ref<Object>> shownWhileOff;

  // After a change by a tap or by `SetOn`. The toggle that goes off is heard before the one that goes on.
  Event<bool> onChange;

  bool isOn() const { return on_; }
  void SetOn(bool on) { Switch(on, true); }
  void SetOnSilently(bool on) { Switch(on, false); }

  void Click() override;

  static void Describe(Type<Toggle>& type);

 protected:
  void OnCreate() override;

 private:
  void Switch(bool on, bool report);
  void ShowState();

  bool on_ = false;
};

}  // namespace hall

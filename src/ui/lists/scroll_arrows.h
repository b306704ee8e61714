// The arrows at the ends of a list that scrolls, as the main page's games show theirs: each shows while more
// of the list lies beyond its end, and a tap on it brings the next view's worth into sight. A list that fits
// shows neither. `kit.List { arrows = … }` makes them.
#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/scroll_view.h"

namespace hall {

class ScrollArrows : public Component {
 public:
  Ref<ScrollView> view;
  Ref<Object> back;  // towards the list's start: up, or left
  Ref<Object> on;    // towards its end: down, or right

  static void Describe(Type<ScrollArrows>& type);

 protected:
  void OnCreate() override;
  void OnLateUpdate() override;

 private:
  int Axis() const;
  void Step(bool forward);
};

}  // namespace hall

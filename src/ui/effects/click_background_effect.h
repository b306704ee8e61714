// A background that sparkles where it is tapped. `kit.TouchSparkles` makes one.
#pragma once

#include <array>

#include "engine/scene/component.h"

namespace hall {

// Marks an object that answers taps in a way of its own.
class PlayCustom : public Component {};

class ClickBackGroundEffect : public Component {
 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  void OnTapped();

  std::array<Ref<Object>, 2> effectList_;
};

}  // namespace hall

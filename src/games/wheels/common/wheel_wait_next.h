// The panel shown to a player who joins while the draw is on: a badge counts down to the next round.
#pragma once

#include <string>

#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "ui/table/ticks.h"

namespace hall {

class WheelWaitNextPanel : public Component {
 public:
  // Found on first use at `tickPath` under the panel when the template gives none.
  Ref<NiuniuTick> tick;

  // Shows the badge counting down from `time` seconds.
  void SetStateTime(float time);

  static void Describe(Type<WheelWaitNextPanel>& type);

 protected:
  explicit WheelWaitNextPanel(std::string tickPath) : tickPath_(std::move(tickPath)) {}

 private:
  std::string tickPath_;
};

class JsskWaitNextPanel : public WheelWaitNextPanel {
 public:
  JsskWaitNextPanel() : WheelWaitNextPanel("TimePanel/Time") {}
  static void Describe(Type<JsskWaitNextPanel>& type);
};

class MfbsWaitNextPanel : public WheelWaitNextPanel {
 public:
  MfbsWaitNextPanel() : WheelWaitNextPanel("Time") {}
  static void Describe(Type<MfbsWaitNextPanel>& type);
};

class WxhhWaitNextPanel : public WheelWaitNextPanel {
 public:
  WxhhWaitNextPanel() : WheelWaitNextPanel("Time") {}
  static void Describe(Type<WxhhWaitNextPanel>& type);
};

}  // namespace hall

/*
 * Passes the waiting time on to a badge, which is looked up by path if the template bound none.
 */
#include "games/wheels/common/wheel_wait_next.h"

#include "engine/base/log.h"
#include "engine/base/type.h"
#include "engine/scene/object.h"

namespace hall {

// A badge once found is kept. While none is found, each call searches again, logs a warning and
// shows no time.
void WheelWaitNextPanel::SetStateTime(float time) {
  if (!tick) {
    if (Object* found = object().Find(tickPath_)) tick = found->GetComponent<NiuniuTick>();
  }
  if (!tick) {
    Log::Warn("The waiting panel has no badge at {}", tickPath_);
    return;
  }
  tick->setStateTime("", time);
}

void WheelWaitNextPanel::Describe(Type<WheelWaitNextPanel>& type) {
  type.Field("tick", &WheelWaitNextPanel::tick).Method("SetStateTime", &WheelWaitNextPanel::SetStateTime);
}

// The derived panels add no fields; Base brings in the tick field and SetStateTime.
void JsskWaitNextPanel::Describe(Type<JsskWaitNextPanel>& type) { type.Base<WheelWaitNextPanel>(); }
void MfbsWaitNextPanel::Describe(Type<MfbsWaitNextPanel>& type) { type.Base<WheelWaitNextPanel>(); }
void WxhhWaitNextPanel::Describe(Type<WxhhWaitNextPanel>& type) { type.Base<WheelWaitNextPanel>(); }

}  // namespace hall

/*
 * Registers the icon's fields and the panel's methods under string names. The methods are virtual,
 * so a call through the base's registration reaches the game's own override.
 */
#include "games/wheels/common/wheel_show.h"

#include "engine/base/type.h"

namespace hall {

void WheelIconSet::Describe(Type<WheelIconSet>& type) {
  using Self = WheelIconSet;
  type.Field("iLeft", &Self::iLeft).Field("inputKey", &Self::inputKey).Field("outputKey", &Self::outputKey);
}

void WheelShow::Describe(Type<WheelShow>& type) {
  type.Method("PlayAnim", &WheelShow::PlayAnim).Method("StopAnim", &WheelShow::StopAnim);
  type.Method("ClearPanel", &WheelShow::ClearPanel).Method("HideMidIconAnim", &WheelShow::HideMidIconAnim);
}

}  // namespace hall

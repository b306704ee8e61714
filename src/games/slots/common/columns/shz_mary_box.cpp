/*
 * Switches a lamp's lit pictures and its frame separately, with iOn remembering the last SetOn.
 */
#include "games/slots/common/columns/shz_mary_box.h"

#include "core/base/offer.h"
#include "engine/base/type.h"

namespace hall {

Object* ShzMaryBox::Frame() {
  // The child is looked up once and kept; while it is absent, the search repeats and callers get
  // null.
  if (!lightObj) lightObj = object().Find("Kuang");
  return lightObj.get();
}

void ShzMaryBox::SetOn(bool on) {
  iOn = on;
  // Switching either way hides the frame, so LightFrame has to come after SetOn.
  if (Object* frame = Frame()) frame->SetActive(false);
  if (textureRightOn) textureRightOn->object().SetActive(on);
  if (textureLeftOn) textureLeftOn->object().SetActive(on);
}

void ShzMaryBox::LightFrame() {
  if (Object* frame = Frame()) frame->SetActive(true);
}

void ShzMaryBox::Describe(Type<ShzMaryBox>& type) {
  using Self = ShzMaryBox;
  type.FIELD(Self, textureOff).FIELD(Self, textureRightOn).FIELD(Self, textureLeftOn).FIELD(Self, lightObj);
  type.FIELD(Self, iOn);
  type.Method("SetOn", &Self::SetOn).Method("GetOn", &Self::GetOn).Method("LightFrame", &Self::LightFrame);
}

}  // namespace hall

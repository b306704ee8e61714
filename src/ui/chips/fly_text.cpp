/*
 * Puts a won amount, with a plus sign, on a label and restarts the tweens that animate it.
 */
#include "ui/chips/fly_text.h"

#include "core/services/baccarat_util.h"
#include "engine/base/type.h"
#include "ui/language/localised.h"

namespace hall {
namespace {

constexpr Vec3 kIconPlace{-27, 0, 0};

}  // namespace

// Restores the icon's place and opacity alone; the label and the tweens stay as they are.
void FlyText::ResetFlyText() {
  if (!chipsicon) return;
  chipsicon->object().SetLocalPosition(kIconPlace);
  chipsicon->SetAlpha(1);
}

void FlyText::ShowFlyText(int64_t value) {
  ChipFigure::ShowCompact(chipsvalue, value, "+");
  // Either tween may be unset; the amount is then shown without that motion.
  if (twenpos) twenpos->Restart();
  if (twenalp) twenalp->Restart();
}

void FlyText::Describe(Type<FlyText>& type) {
  type.Field("chipsicon", &FlyText::chipsicon).Field("chipsvalue", &FlyText::chipsvalue);
  type.Field("twenpos", &FlyText::twenpos).Field("twenalp", &FlyText::twenalp);
  type.Method("ResetFlyText", &FlyText::ResetFlyText).Method("ShowFlyText", &FlyText::ShowFlyText);
}

}  // namespace hall

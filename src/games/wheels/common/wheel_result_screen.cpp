/*
 * Shows a settled round by switching the win and loss parts of one panel, with the amount on a win
 * and an endless sway of the title on a loss.
 */
#include "games/wheels/common/wheel_result_screen.h"

#include "engine/animation/tween.h"
#include "engine/base/type.h"
#include "engine/scene/parts.h"

namespace hall {

void WheelResultScreen::Show(Component& owner, bool won, const std::string& amount) {
  ShowPart(resultPanel, true);
  ShowPart(winAnim, won);
  ShowPart(loseAnim, !won);
  ShowPart(winResultTxt, won);
  if (won) {
    if (winResultTxt) winResultTxt->SetText(amount);
  } else if (loseTitle) {
    // Each loss starts another endless sequence, so the one already bound to the title is ended
    // first. Resetting the scale makes the new sway start from 1, not from wherever the old one
    // stopped.
    Tween::KillTarget(loseTitle);
    loseTitle->SetUniformScale(1);
    Tween::Sequence(owner)
        .Append(Tween::Scale(owner, loseTitle, 1.1f, 1))
        .Append(Tween::Scale(owner, loseTitle, 1.0f, 1))
        .Loops(Tween::kEndless)
        .Target(loseTitle);
  }
}

void WheelResultScreen::Hide() { ShowPart(resultPanel, false); }

void WheelResultScreen::Clear() {
  ShowPart(resultPanel, false);
  ShowPart(winAnim, false);
  ShowPart(loseAnim, false);
}

void WheelResultScreen::Describe(Type<WheelResultScreen>& type) {
  using Self = WheelResultScreen;
  type.Field("resultPanel", &Self::resultPanel).Field("winAnim", &Self::winAnim);
  type.Field("loseAnim", &Self::loseAnim).Field("loseTitle", &Self::loseTitle);
  type.Field("winResultTxt", &Self::winResultTxt);
}

}  // namespace hall

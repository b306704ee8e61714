#include "games/wheels/common/wheel_result_screen.h"

#include "engine/animation/tween.h"
#include "engine/base/type.h"

namespace hall {
namespace {

void SetActive(const Ref<Object>& object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

void WheelResultScreen::Show(Component& owner, bool won, const std::string& amount) {
  SetActive(resultPanel, true);
  SetActive(winAnim, won);
  SetActive(loseAnim, !won);
  if (winResultTxt) winResultTxt->object().SetActive(won);
  if (won) {
    if (winResultTxt) winResultTxt->SetText(amount);
  } else if (loseTitle) {
    Tween::KillTarget(loseTitle);
    loseTitle->SetUniformScale(1);
    Tween::Sequence(owner)
        .Append(Tween::Scale(owner, loseTitle, 1.1f, 1))
        .Append(Tween::Scale(owner, loseTitle, 1.0f, 1))
        .Loops(Tween::kEndless)
        .Target(loseTitle);
  }
}

void WheelResultScreen::Hide() { SetActive(resultPanel, false); }

void WheelResultScreen::Clear() {
  SetActive(resultPanel, false);
  SetActive(winAnim, false);
  SetActive(loseAnim, false);
}

void WheelResultScreen::Describe(Type<WheelResultScreen>& type) {
  using Self = WheelResultScreen;
  type.Field("resultPanel", &Self::resultPanel).Field("winAnim", &Self::winAnim);
  type.Field("loseAnim", &Self::loseAnim).Field("loseTitle", &Self::loseTitle);
  type.Field("winResultTxt", &Self::winResultTxt);
}

}  // namespace hall

/*
 * Shows a gain of chips as a box that rises, fades and closes its own window. `Show` copies the
 * `getChips` parameter, and the later steps work from that copy: `ShowAmounts` picks the face and
 * fills in its figures, then `Fly` starts the two tweens. While they run, `OnLateUpdate` carries
 * the box's alpha over to the veil, and the end of the position tween closes the window.
 */
#include "lobby/profile/popups/win_chips_window.h"

#include <limits>

#include "core/base/offer.h"
#include "engine/animation/tween_components.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "lobby/profile/pictures.h"
#include "ui/language/lan_util.h"
#include "ui/language/localised.h"
#include "ui/windows/ui_manager.h"

namespace hall {
namespace {

constexpr int kVipBonus = 2933;

int64_t Total(const getChips& chips) {
  int64_t total = 0;
  // A sum overflows only when both parts have the same sign, so the sign of `Basechips` tells the
  // direction: below zero gives 0, above it the largest value.
  if (!__builtin_add_overflow(chips.Basechips, chips.Extrachips, &total)) return total;
  return chips.Basechips < 0 ? 0 : std::numeric_limits<int64_t>::max();
}

}  // namespace

void WinChipsWindow::Show(const std::string& key, const Value& openParam, const Action& callBack) {
  BaseWindow::Show(key, openParam, callBack);
  const getChips* gain = openParam.Get<getChips>();
  if (!gain) return;
  chips = *gain;
  playMywinTips();
}

void WinChipsWindow::playMywinTips() {
  ShowPicture(*baseShow, kPublicBundle, "frame_winbox");
  ShowPicture(*detailShow, kPublicBundle, "frame_winboxss");
  ShowAmounts();
  Log::Error("Basechips:{} Extrachips:{}", chips.Basechips, chips.Extrachips);
  Fly();
}

void WinChipsWindow::ShowAmounts() {
  const bool reward = chips.chipsType == getChips::kReward;
  // A reward of 500 with 100 extra shows 600, 500 and 100 on the detailed face; with no extra, or
  // for another type, only the total appears.
  const bool detailed = reward && chips.Extrachips > 0;
  title->SetSpriteName(reward ? "frame_winbox_hd" : "frame_winbox_yq");
  title->object().SetLocalX(chips.cupAcross);
  baseShow->object().SetActive(!detailed);
  detailShow->object().SetActive(detailed);
  ChipFigure::ShowCompact(winNum, Total(chips));
  if (!detailed) return;
  // In the total's form, so that the three figures over one another read alike.
  ChipFigure::ShowCompact(basecount, chips.Basechips);
  ChipFigure::ShowCompact(extracount, chips.Extrachips);
  VipLabel->SetText(LanUtil::getValue(kVipBonus, chips.Viplevel));
}

void WinChipsWindow::Fly() {
  twAlpha->from = 1;
  twAlpha->to = 0.1f;
  // The fade runs from second 1 to 2 and the rise from 0.5 to 2, so both end together. Keep them
  // matched when changing a delay or duration, since the end of the rise closes the window.
  twAlpha->delay = 1;
  twAlpha->duration = 1;
  twAlpha->Restart();

  twPosition->from = {chips.across, chips.risesFrom, 0};
  twPosition->to = {chips.across, chips.risesFrom + chips.rise, 0};
  twPosition->delay = 0.5f;
  twPosition->duration = 1.5f;
  twPosition->SetOnFinished(*this, [this] { Close(); });
  twPosition->Restart();
}

void WinChipsWindow::OnLateUpdate() {
  const Visual* box = twAlpha ? twAlpha->object().GetComponent<Visual>() : nullptr;
  // Skipped at full alpha, so the veil is left alone until the fade has begun.
  if (box && box->alpha() < 1) UIManager::Ins().FadeVeil(*this, box->alpha());
}

void WinChipsWindow::Describe(Type<WinChipsWindow>& type) {
  using W = WinChipsWindow;
  type.Base<BaseWindow>().FIELD(W, winNum).FIELD(W, basecount).FIELD(W, extracount).FIELD(W, VipLabel);
  type.FIELD(W, twAlpha).FIELD(W, twPosition).FIELD(W, title).FIELD(W, baseShow).FIELD(W, detailShow);
  type.METHOD(W, playMywinTips);
  // The picture comes with the template, and the first frame has nothing to do.
  type.Method("LoadTeture", [](W&) {}).Method("Start", [](W&) {});
}

}  // namespace hall

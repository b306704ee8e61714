/*
 * Turns taps on a wheel table's betting controls into requests on the proxy and changes to the
 * areas. `Bet` and `Repeat` send at once and leave the painting to others. `Double` and `Undo`
 * change only the screen and the proxy's `playerBetSteps`; `Confirm` then folds those steps over
 * the accepted bets and sends the difference. `Open` starts a round with no steps, and
 * `DropPending` discards those never confirmed. Bets and balance are in thousandths, while the
 * chosen chip and the area limits are whole chips.
 */
#include "games/wheels/common/wheel_bet_controls.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/type.h"
#include "engine/scene/parts.h"
#include "lobby/data/hall_data.h"
#include "protocol/lobby/player.pb.h"
#include "protocol/result_code.h"
#include "ui/windows/prompts.h"

namespace hall {
namespace {

int64_t LobbyChips() { return HallData::Player().stuserchips().ilongvalue(); }

AreaAmounts AmountsOf(const wheel::Bets& bets) {
  AreaAmounts amounts;
  for (const auto& [area, amount] : bets) amounts.push_back({area, amount});
  return amounts;
}

}  // namespace

void WheelBetControls::ShowChips(int64_t thousandths) const {
  if (table_.showChips) table_.showChips(thousandths);
}

void WheelBetControls::ShowChip() {
  if (curSingleBetTxt && proxy()) curSingleBetTxt->SetText(std::to_string(proxy()->curSingleBetNum));
}

void WheelBetControls::ShowOwnTotal(int64_t thousandths) {
  if (totalNumTxt) totalNumTxt->SetText(wheel::Shown(thousandths));
}

void WheelBetControls::ShowWin(const std::string& text) {
  if (winNumTxt) winNumTxt->SetText(text);
}

// The first check that fails picks the toast and ends the tap. A bet that passes is only sent:
// neither the area's label nor the shown chips change here.
void WheelBetControls::Bet(int area) {
  Log::Info("BetAreaOnClick {}", area);
  WheelProxy* link = proxy();
  const WheelSetup& setup = *table_.setup;
  if (!link || !table_.areas->IsArea(area)) return;
  if (!link->iBetStage) return ShowToast(setup.texts.cannotOperate);
  const int64_t chip = link->curSingleBetNum;
  if (chip < 0 && setup.texts.chooseChip) return ShowToast(setup.texts.chooseChip);
  // The balance is cut to whole chips first: 4999 thousandths count as 4, so a chip of 5 is
  // refused.
  if (LobbyChips() / 1000 < chip) return ShowToast(setup.texts.tooPoor);
  const auto limit = link->areaLimit.find(area);
  const int64_t held = table_.areas->Own(area) / 1000;
  // An area without an entry in `areaLimit` takes no bet at all. With a limit of 100 and 80 held,
  // a chip of 20 still fits and 21 does not.
  if (limit == link->areaLimit.end() || held + chip > limit->second) return ShowToast(setup.texts.overLimit);
  // The table's own rule answers 0 to allow the bet, or else the text to show; a table without the
  // rule allows it.
  if (const int refused = table_.refusal ? table_.refusal(area) : 0) return ShowToast(refused);
  if (table_.betting) table_.betting(area);
  if (!link->SendOwnBetReq({{area, chip * 1000}})) {
    Log::Warn("a bet of {} does not fit the message", chip);
    ShowToast(setup.texts.overLimit);
  }
}

void WheelBetControls::ChangeChip() {
  if (!proxy()) return;
  proxy()->curSingleBetNum = wheel::NextChip(proxy()->allowBetType, proxy()->curSingleBetNum);
  ShowChip();
}

// All or nothing: every area is checked before the first one changes, so a refusal leaves the
// table as it was.
void WheelBetControls::Double() {
  WheelProxy* link = proxy();
  if (!link || (doubleBtn && !doubleBtn->IsOn())) return;
  WheelAreas& areas = *table_.areas;
  const int64_t sum = areas.OwnSum();
  if (sum == 0) return;
  if (LobbyChips() < sum) return ShowToast(table_.setup->texts.tooPoor);
  for (int area = 0; area < areas.count(); ++area) {
    const int64_t own = areas.Own(area);
    const auto limit = link->areaLimit.find(area);
    // Doubled before the division so that half chips count: 1500 thousandths become 3 chips, where
    // dividing first would give 2.
    if (own > 0 && (limit == link->areaLimit.end() || 2 * own / 1000 > limit->second)) {
      return ShowToast(table_.setup->texts.doubleOverLimit);
    }
  }
  // One step covers the whole table, so a single `Undo` takes the doubling back in every area.
  link->playerBetSteps.push_back({.type = JsskOperateType::Double});
  for (int area = 0; area < areas.count(); ++area) areas.ShowOwn(area, 2 * areas.Own(area));
  ShowOwnTotal(2 * sum);
  ShowChips(LobbyChips() - 2 * sum);
}

void WheelBetControls::Undo() {
  WheelProxy* link = proxy();
  if (!link || (repealBtn && !repealBtn->IsOn()) || link->playerBetSteps.empty()) return;
  WheelAreas& areas = *table_.areas;
  // A copy, because the pop destroys the element that a reference would point to.
  const PlayerBetStep step = link->playerBetSteps.back();
  link->playerBetSteps.pop_back();
  if (step.type == JsskOperateType::Double) {
    // Halving reverses the doubling exactly: 3000 became 6000 and returns to 3000. Any other step
    // takes its amount off its own area, not going below zero.
    for (int area = 0; area < areas.count(); ++area) areas.ShowOwn(area, areas.Own(area) / 2);
  } else if (areas.IsArea(step.data.area)) {
    areas.ShowOwn(step.data.area, std::max<int64_t>(0, areas.Own(step.data.area) - step.data.amount));
  }
  const int64_t sum = areas.OwnSum();
  ShowOwnTotal(sum);
  // Worked out afresh from the lobby balance and the remaining sum, so repeated undoing cannot
  // drift.
  ShowChips(LobbyChips() - sum);
  if (link->playerBetSteps.empty()) SetTabs(false);
}

// Only asks; the labels and steps stay until `Cleared` wipes them.
void WheelBetControls::Clear() {
  if (!proxy()) return;
  if (!proxy()->iBetStage) return ShowToast(table_.setup->texts.cannotOperate);
  proxy()->SendClearBetReq();
}

void WheelBetControls::Cleared() {
  table_.areas->ShowTable(proxy() && proxy()->iBetStage);
  if (proxy()) proxy()->playerBetSteps.clear();
  isAutoBet = false;
  // Drawn from the remaining count, which clearing does not touch, so an auto bet still running
  // shows as on.
  ShowAutoButton();
  for (int area = 0; area < table_.areas->count(); ++area) table_.areas->ShowOwn(area, 0);
  if (totalNumTxt) totalNumTxt->SetText("0");
}

void WheelBetControls::Confirm() {
  WheelProxy* link = proxy();
  if (!link || (sureBtn && !sureBtn->IsOn())) return;
  // Steps already sent are part of the accepted bets. Folding them again would count them twice:
  // 10 doubled and accepted as 20 would turn into 40.
  std::erase_if(link->playerBetSteps, [](const PlayerBetStep& step) { return step.iLast; });
  if (link->playerBetSteps.empty()) return;
  // The steps apply to what the server has accepted; only the difference is placed.
  const wheel::Bets wanted = wheel::FoldSteps(link->playerCurRoundBetDic, link->playerBetSteps);
  // With 10000 accepted and 20000 wanted, 10000 goes out.
  const AreaAmounts more = wheel::StillToSend(link->playerCurRoundBetDic, wanted);
  if (more.empty()) return;
  if (!link->SendOwnBetReq(more)) return ShowToast(table_.setup->texts.doubleOverLimit);
  // Marked only once the send has succeeded; after a failure the steps stay pending and can be
  // confirmed again. `DropPending` passes over marked steps.
  for (PlayerBetStep& step : link->playerBetSteps) step.iLast = true;
}

void WheelBetControls::Repeat() {
  WheelProxy* link = proxy();
  if (!link) return;
  const WheelTexts& texts = table_.setup->texts;
  if (!link->iBetStage) return ShowToast(texts.repeatClosed);
  // While auto bets run, `ResendAuto` places the last round's bets itself. Bets already accepted
  // this round also rule out a repeat, which would otherwise come on top of them.
  if (link->autoBetResidueCount != 0) return ShowToast(texts.autoNoRepeat);
  if (!link->playerCurRoundBetDic.empty()) return ShowToast(texts.betNoRepeat);
  if (link->playerLastRoundBetDic.empty()) return ShowToast(texts.nothingToRepeat);
  if (!link->SendOwnBetReq(AmountsOf(link->playerLastRoundBetDic), true)) ShowToast(texts.overLimit);
}

void WheelBetControls::SwitchAuto() {
  if (!proxy()) return;
  // Any count but zero means on, so 5 left goes to 0, and 0 goes to -1. Nothing is sent;
  // `ChooseAuto` is the one that tells the server a count.
  proxy()->autoBetResidueCount = proxy()->autoBetResidueCount == 0 ? -1 : 0;
  ShowAutoButton();
}

void WheelBetControls::ShowAutoButton() {
  // The button follows the count, whatever turned it.
  isAutoBet = proxy() && proxy()->autoBetResidueCount != 0;
  ShowPart(autoFg, isAutoBet);
  ShowPart(autoBg, !isAutoBet);
}

// Reads the panel's state directly, so the template has to bind `choiceAutoPanel`.
void WheelBetControls::ToggleAutoChoices() { ShowPart(choiceAutoPanel, !choiceAutoPanel->activeSelf()); }

void WheelBetControls::HideAutoChoices() { ShowPart(choiceAutoPanel, false); }

void WheelBetControls::ChooseAuto(int count) {
  Log::Info("选择了自动下注：{}", count);
  HideAutoChoices();
  if (!proxy()) return;
  // Sends the bets accepted this round along with the count, which is not stored here.
  proxy()->SendAutoBetReq(count, AmountsOf(proxy()->playerCurRoundBetDic));
}

// `Double`, `Undo` and `Confirm` do nothing while their button is off, so this also locks them; a
// table may lack some of the four.
void WheelBetControls::SetTabs(bool on) {
  for (const Ref<UITextureTab>& tab : {doubleBtn, repealBtn, resetBtn, sureBtn}) {
    if (tab) tab->SetIsOn(on);
  }
}

void WheelBetControls::Open() {
  // Whatever a draw with an unconfirmed double turned off comes back for the new round.
  ShowPart(autoBtn, true);
  SetTabs(true);
  if (!proxy()) return;
  // Steps left from the last round would otherwise be folded into this round's first `Confirm`.
  proxy()->playerBetSteps.clear();
  ShowAutoButton();
}

// Leaves the remaining count as it is.
void WheelBetControls::ResendAuto() {
  if (proxy() && proxy()->autoBetResidueCount != 0) {
    proxy()->SendOwnBetReq(AmountsOf(proxy()->playerLastRoundBetDic));
  }
}

// True tells the caller that the areas showed more than was sent; they are not repainted here.
// With no steps, or only sent ones, it returns false and changes nothing.
bool WheelBetControls::DropPending() {
  WheelProxy* link = proxy();
  if (!link) return false;
  auto& steps = link->playerBetSteps;
  if (std::ranges::none_of(steps, [](const PlayerBetStep& step) { return !step.iLast; })) return false;
  // The double was never confirmed: the table shows what the server holds, and the controls wait for the
  // next round.
  steps.clear();
  ShowPart(autoBtn, false);
  SetTabs(false);
  return true;
}

// These strings are the names the template binds by, so they must change together with it.
void WheelBetControls::Describe(Type<WheelBetControls>& type) {
  using Self = WheelBetControls;
  type.Field("curSingleBetTxt", &Self::curSingleBetTxt).Field("totalNumTxt", &Self::totalNumTxt);
  type.Field("winNumTxt", &Self::winNumTxt).Field("doubleBtn", &Self::doubleBtn);
  type.Field("repealBtn", &Self::repealBtn)
      .Field("resetBtn", &Self::resetBtn)
      .Field("sureBtn", &Self::sureBtn);
  type.Field("autoBtn", &Self::autoBtn).Field("autoFg", &Self::autoFg).Field("autoBg", &Self::autoBg);
  type.Field("choiceAutoPanel", &Self::choiceAutoPanel).Field("isAutoBet", &Self::isAutoBet);
}

}  // namespace hall

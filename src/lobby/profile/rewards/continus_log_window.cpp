/*
 * Runs the daily claim of the login streak, from the tap on a cell to the window's own closing. A
 * tap on today's cell posts CONTINUSLOG_GET_REQ, ContinusLogCommand hands it to ContinusLogProxy,
 * and the proxy sends it to the gate. The reply comes back through the proxy as
 * CONTINUSLOG_GET_RES, and the mediator passes it to GetRewardSuccess, which plays the claim,
 * clears the streak in HallData and schedules the close. Show has to add the proxy before a cell
 * is tapped, since the command does nothing without one.
 */
#include "lobby/profile/rewards/continus_log_window.h"

#include "core/base/app_facade.h"
#include "core/base/offer.h"
#include "core/services/audio_manager.h"
#include "core/services/baccarat_util.h"
#include "engine/animation/tween_components.h"
#include "engine/base/log.h"
#include "engine/input/pointer_listener.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "lobby/data/account_util.h"
#include "lobby/data/hall_data.h"
#include "lobby/profile/pictures.h"
#include "lobby/signin/public_proxy.h"
#include "protocol/lobby/reward.pb.h"
#include "protocol/result_code.h"
#include "resources/tables/player_rows.pb.h"
#include "resources/tables/table_manager.h"
#include "ui/language/lan_util.h"
#include "ui/windows/prompts.h"
#include "ui/windows/ui_manager.h"

namespace hall {
namespace {

using namespace ContinusLogNoti;

constexpr char kKey[] = "ContinuslLog";
// Names under which the delayed calls are filed; kClose lets OnClickClose cancel the pending
// close.
constexpr char kUnlock[] = "EnableClick";
constexpr char kClose[] = "CloseThisWindow";
constexpr int kAmountText = 2863;
constexpr int kClaimedText = 21021;
constexpr int kNotTodayText = 21036;
constexpr int kDayText = 915105;
constexpr int kGlowEffect = 1013;
constexpr int kClaimEffect = 1014;
constexpr float kUnlockSeconds = 1.5f;
constexpr float kCloseSeconds = 2;
constexpr float kOpeningScale = 0.4f;

class ContinusLogMediator : public WindowMediator {
 public:
  explicit ContinusLogMediator(ContinusLogWindow& window) : WindowMediator("ContinusLogMediator", window) {
    Relay(CONTINUSLOG_GET_RES, window, &ContinusLogWindow::GetRewardSuccess);
  }
};

}  // namespace

ContinusLogProxy* ContinusLogProxy::instances() { return facade().RetrieveProxy<ContinusLogProxy>(); }

void ContinusLogProxy::Describe(Type<ContinusLogProxy>& type) {
  type.OFFER(ContinusLogProxy, instances).METHOD(ContinusLogProxy, RequestData);
}

void ContinusLogProxy::OnRegister() {
  Handle(gate(), MsgID::MSGID_CONTINUSREWARD_RES, &ContinusLogProxy::ContinusRewardResult);
}

// A body that holds no ContinusRewardReq is dropped, and nothing goes to the gate.
void ContinusLogProxy::RequestData(const Value& body) {
  if (const auto* request = body.Get<pb::ContinusRewardReq>()) {
    gate().SendMsg(MsgID::MSGID_CONTINUSREWARD_REQ, *request);
  }
}

bool ContinusLogProxy::ContinusRewardResult(const pb::ContinusRewardRes* reply) {
  if (!reply) {
    Log::Error("ContinusRewardResult is null");
    return false;
  }
  // Only a grant asks for fresh player data, but the reply is posted in either case, because a
  // refused cell stays locked until GetRewardSuccess calls EnableClick.
  if (CheckResult(reply->iresultid())) PublicProxy::Ins().sendShortDataReq();
  facade().SendNotification(CONTINUSLOG_GET_RES, *reply);
  return true;
}

void ContinusLogCommand::Execute(const Notification& notification) {
  ContinusLogProxy* const proxy = ContinusLogProxy::instances();
  if (proxy && notification.name == CONTINUSLOG_GET_REQ) proxy->RequestData(notification.body);
}

void RewardItem::Describe(Type<RewardItem>& type) {
  using R = RewardItem;
  type.FIELD(R, chipsCount).FIELD(R, dayWord).FIELD(R, daysIndex).FIELD(R, chipsIcon).FIELD(R, stateSign);
  type.FIELD(R, Index).FIELD(R, iscanGet).FIELD(R, ChipsCount).FIELD(R, ispressed);
  type.METHOD(R, SetRewardInfo).METHOD(R, OnClickGet).METHOD(R, PlayGetTwenn).METHOD(R, EnableClick);
  type.METHOD(R, INDEX);
}

void RewardItem::OnCreate() {
  stateTwnscl = Ref(stateSign->object().GetComponent<ScaleTween>());
  stateTwnalp = Ref(stateSign->object().GetComponent<AlphaTween>());
  stateSign->object().SetActive(false);
  OnTap(*this, object(), [this] { OnClickGet(); });
}

// Days count from 1, and the cell takes one of three looks. With curdayindex 3, cells 1 and 2
// carry the claimed mark, cell 3 glows and can be claimed, and cell 4 onward shows no mark. A
// curdayindex of 0 matches no cell, so none can be claimed.
void RewardItem::SetRewardInfo(int index, int curdayindex) {
  Index = index;
  daysIndex->SetSpriteName("text_daygifts_day" + std::to_string(index));
  chipsIcon->SetSpriteName("ico_daygifts_day" + std::to_string(index));
  iscanGet = false;
  if (index < curdayindex) {
    stateSign->object().SetActive(true);
    stateSign->SetSpriteName("frame_daygifts_already");
    // The mark is set to its final size and opacity and its tweens are switched off, so a past day
    // shows it at rest, without the claim's animation.
    stateSign->object().SetUniformScale(1);
    stateSign->SetAlpha(1);
    if (stateTwnscl) stateTwnscl->SetEnabled(false);
    if (stateTwnalp) stateTwnalp->SetEnabled(false);
  } else {
    stateSign->object().SetActive(false);
    stateSign->SetPicture(nullptr);
    if (index == curdayindex) {
      iscanGet = true;
      canGetFx.Play(kGlowEffect, object());
    }
  }
  const rows::ContinusLogReward* row = tables().p_rewardInfo.FindRecord(index);
  if (!row) return Log::Error("SetRewardInfo,can not find data at index:{}", index);
  ChipsCount = row->ibasechips();
  ShowAmount();
}

void RewardItem::ShowAmount() {
  if (dayWord) dayWord->SetText(LanUtil::getValue(kDayText, Index));
  // ChipsCount comes from this row, so without one the label is left alone instead of showing a
  // stale or zero amount.
  if (tables().p_rewardInfo.FindRecord(Index)) {
    chipsCount->SetText(LanUtil::getValue(kAmountText, BaccaratUtil::FormatRealNums(ChipsCount)));
  }
}

// ispressed blocks further taps while one is being handled. Today's cell is unlocked by the reply,
// through GetRewardSuccess; the others send nothing and unlock themselves after kUnlockSeconds,
// which also keeps a cell's toasts at least that far apart.
void RewardItem::OnClickGet() {
  if (ispressed) return;
  ispressed = true;
  if (iscanGet) {
    pb::ContinusRewardReq request;
    request.set_ichipscount(ChipsCount);
    request.set_idaysindex(Index);
    request.set_iuserid(AccountUtil::UserID());
    facade().SendNotification(CONTINUSLOG_GET_REQ, request);
    return;
  }
  CallLater(kUnlock, kUnlockSeconds, [this] { EnableClick(); });
  ShowToast(kNotTodayText);
}

void RewardItem::PlayGetTwenn() {
  stateSign->object().SetActive(true);
  stateSign->SetSpriteName("frame_daygifts_todayalready");
  if (stateTwnscl) stateTwnscl->Restart();
  if (stateTwnalp) stateTwnalp->Restart();
  // Cleared before GetRewardSuccess unlocks the cell, so that a later tap gets the not-today toast
  // and not a second request.
  iscanGet = false;
  canGetFx.Cancel();
  AudioManager::Ins().play("dailychips");
  GettingFx.Play(kClaimEffect, object());
}

void RewardItem::EnableClick() { ispressed = false; }

void ContinusLogWindow::Describe(Type<ContinusLogWindow>& type) {
  using W = ContinusLogWindow;
  type.Base<ListeningWindow>().FIELD(W, rewardItem).FIELD(W, btnClose).FIELD(W, tweenScale);
  type.FIELD(W, framebg).FIELD(W, titlebg).FIELD(W, isHaveGetAward);
  type.METHOD(W, showContinusInfo)
      .METHOD(W, GetRewardSuccess)
      .METHOD(W, OnClickClose)
      .METHOD(W, CloseThisWindow);
}

void ContinusLogWindow::OnCreate() {
  OnTap(*this, btnClose, [this] { OnClickClose(); });
}

void ContinusLogWindow::Show(const std::string& key, const Value& openParam, const Action& callBack) {
  BaseWindow::Show(key, openParam, callBack);
  roles().AddProxy<ContinusLogProxy>();
  roles().AddMediator<ContinusLogMediator>(*this);
  showContinusInfo();
  tweenScale->object().SetUniformScale(kOpeningScale);
  tweenScale->Restart();
}

void ContinusLogWindow::showContinusInfo() {
  ShowPicture(*framebg, kLobbyBundle, "continuslog/frame_daygifts_1");
  ShowPicture(*titlebg, kLobbyBundle, "continuslog/frame_daygifts_2");
  const int today = HallData::Ins().ContinusLoginDay;
  // The vector's order is the order of days: element 0 is day 1.
  for (size_t i = 0; i < rewardItem.size(); ++i) rewardItem[i]->SetRewardInfo(static_cast<int>(i) + 1, today);
}

// A refusal has been told already: the streak stays, and its cell may be tapped again.
void ContinusLogWindow::GetRewardSuccess(const pb::ContinusRewardRes& res) {
  const bool granted = res.iresultid() == kResultSuccess;
  for (const Ref<RewardItem>& cell : rewardItem) {
    if (cell->INDEX() != res.idaysindex()) continue;
    if (granted) cell->PlayGetTwenn();
    cell->EnableClick();
  }
  if (!granted) return;
  ShowToast(LanUtil::getValue(kClaimedText, BaccaratUtil::FormatRealNums(res.ichipscount())));
  HallData::Ins().ContinusLoginChips = 0;
  // showContinusInfo reads this day, so if the window opens again before HallData is refilled, it
  // finds no cell to claim.
  HallData::Ins().ContinusLoginDay = 0;
  isHaveGetAward = true;
  CallLater(kClose, kCloseSeconds, [this] { CloseThisWindow(); });
}

// Only the text is rebuilt; the marks, the glow and the locks stay.
void ContinusLogWindow::OnLanguageChanged() {
  for (const Ref<RewardItem>& cell : rewardItem) cell->ShowAmount();
}

void ContinusLogWindow::CloseThisWindow() {
  PublicProxy::Ins().sendShortDataReq();
  OnClickClose();
}

void ContinusLogWindow::OnClickClose() {
  // Without this, closing by hand within the two seconds after a claim would leave the delayed
  // call pending, and it could close the window again after it had been reopened.
  CancelCalls(kClose);
  UIManager::Ins().Hide(kKey, true);
}

}  // namespace hall

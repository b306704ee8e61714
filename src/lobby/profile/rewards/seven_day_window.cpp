/*
 * Drives the seven-day activity: packets that open on turnover, a prize wheel, and a poster window
 * that leads elsewhere. OnCreate wires the proxy and mediator, then asks for the state, which
 * RefreshUI spreads over the packets, the wheel and the progress bar. Claims and spins go to the
 * gate through SevenDayProxy; their replies pass through the Lua side before the mediator delivers
 * them, except a refused spin, which is posted straight on the facade. canNextRotate allows one
 * spin at a time, and hongBao remembers which packet a claim was for.
 */
#include "lobby/profile/rewards/seven_day_window.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/format.h>

#include "core/base/app_facade.h"
#include "core/base/lua/lua_mgr.h"
#include "core/base/offer.h"
#include "engine/input/pointer_listener.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "lobby/profile/pictures.h"
#include "lobby/signin/public_proxy.h"
#include "protocol/lobby/seven_day.pb.h"
#include "protocol/result_code.h"
#include "ui/language/lan_util.h"
#include "ui/windows/prompts.h"
#include "ui/windows/ui_manager.h"

namespace hall {
namespace {

using namespace SevenDayNoti;

constexpr char kKey[] = "SevenDayWindow";
// Posted on the facade when the gate refuses a spin, so that the window lets the player try again.
constexpr char kRotateRefused[] = "SEVENDAY_ROTATE_REFUSED";
// Upper bounds in rising order, paired by position with kChipIconConf; ChipIconOf needs both to
// keep the same length and order.
constexpr std::array kChipConf = {49, 90, 150, 250, 251};
constexpr std::array kChipIconConf = {"sevenDay/chip1", "sevenDay/chip2", "sevenDay/chip3", "sevenDay/chip4",
                                      "sevenDay/chip5"};
// The bar's fill for one day: seven days give 0.994, just short of full.
constexpr float kDayShare = 0.142f;
constexpr float kIdleTurnSeconds = 10;
constexpr float kSpinSeconds = 3;
constexpr float kFullTurns = 1440;
constexpr float kShakeSeconds = 2;
constexpr float kShakeEvery = 4;
constexpr char kShakeAgain[] = "PlayAnim";
constexpr int kReceivedText = 915101;
constexpr int kTomorrowText = 915102;
constexpr int kRefusedPacketText = 915103;
constexpr int kChipsText = 915104;
constexpr int kDayText = 915105;
constexpr int kEndsText = 915106;
constexpr int kShortOfTurnoverText = 915107;
// A wheel sector has room for the amount alone; Chinese adds its one-character unit.
constexpr int kSectorChipsText = 915109;

class SevenDayMediator : public WindowMediator {
 public:
  explicit SevenDayMediator(SevenDayWindow& window) : WindowMediator("SevenDayMediator", window) {
    Relay(SEVENDAY_TURNTABLEINFO, window, &SevenDayWindow::RefreshUI);
    Relay(SEVENDAY_TURNTABLEROTATE, window, &SevenDayWindow::GetRotateRes);
    Relay(SEVENDAY_GETHONGBAOCHIP, window, &SevenDayWindow::GetHongBaoRes);
    Relay(kRotateRefused, window, &SevenDayWindow::GetRotateRes);
  }
};

float Angle(const Object& object) { return object.localEulerAngles().z; }

}  // namespace

SevenDayProxy* SevenDayProxy::instances() { return facade().RetrieveProxy<SevenDayProxy>(); }

void SevenDayProxy::Describe(Type<SevenDayProxy>& type) {
  using P = SevenDayProxy;
  type.OFFER(P, instances)
      .METHOD(P, ReqTurnTableInfo)
      .METHOD(P, ReqTurnTableRotate)
      .METHOD(P, ReqReceiveHongBao);
}

void SevenDayProxy::OnRegister() {
  Handle(gate(), MsgID::MSGID_SevenDay_TURNTABLE_RES, &SevenDayProxy::GetTurntableInfo);
  Handle(gate(), MsgID::MSGID_SevenDay_ROTATE_RES, &SevenDayProxy::GetTurntableRotate);
  Handle(gate(), MsgID::MSGID_SevenDay_HongBao_RES, &SevenDayProxy::GetHongBaoChip);
}

void SevenDayProxy::ReqTurnTableInfo() {
  gate().SendMsg(MsgID::MSGID_SevenDay_TURNTABLE_REQ, pb::SevenDayTurntableCTS());
}

void SevenDayProxy::ReqTurnTableRotate() {
  gate().SendMsg(MsgID::MSGID_SevenDay_ROTATE_REQ, pb::SevenDayTurntableRotateCTS());
}

void SevenDayProxy::ReqReceiveHongBao() {
  gate().SendMsg(MsgID::MSGID_SevenDay_HongBao_REQ, pb::SevenDayHongBaoCTS());
}

bool SevenDayProxy::GetTurntableInfo(const pb::SevenDayTurntableSTC* reply) {
  if (!reply) return false;
  LuaMgr::SendNotification(SEVENDAY_TURNTABLEINFO, *reply);
  return true;
}

// A refusal is told, and the window unlocks its wheel.
bool SevenDayProxy::GetTurntableRotate(const pb::SevenDayTurntableRotateSTC* reply) {
  if (!reply) return false;
  if (!CheckResult(reply->isuccess())) {
    facade().SendNotification(kRotateRefused, *reply);
    return false;
  }
  LuaMgr::SendNotification(SEVENDAY_TURNTABLEROTATE, *reply);
  return true;
}

bool SevenDayProxy::GetHongBaoChip(const pb::SevenDayHongBaoSTC* reply) {
  if (!reply) return false;
  LuaMgr::SendNotification(SEVENDAY_GETHONGBAOCHIP, *reply);
  return true;
}

void HongBao::Describe(Type<HongBao>& type) {
  using H = HongBao;
  type.FIELD(H, moneyTxt).FIELD(H, taskTxt).FIELD(H, unActiveBg).FIELD(H, activeBg).FIELD(H, chip);
  type.FIELD(H, curTaskProcess).FIELD(H, maxTaskProcess);
  type.METHOD(H, Show).METHOD(H, PlayAnim).METHOD(H, StopAnim).METHOD(H, Receive).METHOD(H, GetTaskGap);
  type.METHOD(H, IsToDay).METHOD(H, IsReceived);
}

// Sets one packet's look from the shared reply. With itoday 3, days 1 and 2 read as received, day
// 3 shows its progress and shakes unless it is already received, day 4 reads as tomorrow's, and
// days 5 to 7 show their number.
void HongBao::Show(int myToday, const pb::SevenDayTurntableSTC& res) {
  curTaskProcess = res.icurchip();
  maxTaskProcess = res.imaxchip();
  const int place = myToday - 1;
  chip = place < res.ihongbaochip_size() ? res.ihongbaochip(place).ichip() : 0;
  moneyTxt->SetText(LanUtil::getValue(kChipsText, chip));
  unActiveBg->SetActive(false);
  // A refresh may find the packet still shaking from an earlier reply, and that loop must end
  // before the new state decides whether to start it.
  StopAnim();
  isToDay = myToday == res.itoday();
  // The reply has one received flag, about today, and each packet copies it; HongBaoClick
  // therefore tests IsToDay first.
  isReceived = res.ireceive();
  if (myToday < res.itoday() || (isToDay && res.ireceive())) {
    taskTxt->SetText(LanUtil::getValue(kReceivedText));
    unActiveBg->SetActive(true);
  } else if (isToDay) {
    // The figure is capped at the goal: 150 out of 100 shows as 100/100.
    taskTxt->SetText(fmt::format("{}/{}", std::min(res.icurchip(), res.imaxchip()), res.imaxchip()));
    PlayAnim();
  } else if (myToday == res.itoday() + 1) {
    taskTxt->SetText(LanUtil::getValue(kTomorrowText));
  } else {
    taskTxt->SetText(LanUtil::getValue(kDayText, myToday));
    unActiveBg->SetActive(true);
  }
}

// Shakes once and books its own next call, so it repeats every kShakeEvery seconds until StopAnim
// cancels that call.
void HongBao::PlayAnim() {
  hongBaoTween.Kill();
  hongBaoTween = Tween::ShakeRotation(*this, activeBg, {.strength = Vec3(2), .vibrato = 10, .fadeOut = false},
                                      kShakeSeconds);
  CallLater(kShakeAgain, kShakeEvery, [this] { PlayAnim(); });
}

void HongBao::StopAnim() {
  CancelCalls(kShakeAgain);
  hongBaoTween.Kill();
}

void HongBao::Receive() {
  isReceived = true;
  unActiveBg->SetActive(true);
  taskTxt->SetText(LanUtil::getValue(kReceivedText));
  StopAnim();
}

void SevenDayWindow::Describe(Type<SevenDayWindow>& type) {
  using W = SevenDayWindow;
  type.Base<ListeningWindow>().FIELD(W, mask).FIELD(W, closeBtn).FIELD(W, helpBtn).FIELD(W, helpPanel);
  type.FIELD(W, helpCloseBtn).FIELD(W, rewardPanel).FIELD(W, rewardCloseBtn).FIELD(W, hongBaos);
  type.FIELD(W, chipIcons)
      .FIELD(W, chipTxts)
      .FIELD(W, chipTimesTxt)
      .FIELD(W, chipPanel)
      .FIELD(W, pointerPanel);
  type.FIELD(W, areaLight).FIELD(W, areaLightAnim).FIELD(W, rotateBtn).FIELD(W, taskProgress);
  type.FIELD(W, limitTimeTxt).FIELD(W, helpTxt).FIELD(W, chipTimes).FIELD(W, rotateTimes);
  type.FIELD(W, canNextRotate).FIELD(W, lastIndex).FIELD(W, index);
  type.METHOD(W, RefreshUI).METHOD(W, GetRotateRes).METHOD(W, GetHongBaoRes).METHOD(W, RotateTurntable);
  type.METHOD(W, RotatePointerUpdate).METHOD(W, SetLightActive).METHOD(W, SetLightAnimActive);
  type.METHOD(W, ShowRewardPanel).METHOD(W, StopTween).METHOD(W, CloseBtnClick).METHOD(W, RotateBtnClick);
  type.METHOD(W, ChangeHelpTxt).Static("ChipIconOf", &W::ChipIconOf);
}

void SevenDayWindow::OnCreate() {
  roles().AddProxy<SevenDayProxy>();
  roles().AddMediator<SevenDayMediator>(*this);
  chipTimes = 0;
  lastIndex = 0;
  OnTap(*this, closeBtn, [this] { CloseBtnClick(); });
  OnTap(*this, helpBtn, [this] { helpPanel->SetActive(true); });
  OnTap(*this, helpCloseBtn, [this] { helpPanel->SetActive(false); });
  OnTap(*this, rotateBtn, [this] { RotateBtnClick(); });
  for (const Ref<HongBao>& packet : hongBaos) {
    OnTap(*this, packet->ActiveBg(), [this, packet] {
      if (packet) HongBaoClick(*packet);
    });
  }
  OnTap(*this, rewardCloseBtn, [this] { rewardPanel->SetActive(false); });
  RotateTurntable();
  if (SevenDayProxy* proxy = SevenDayProxy::instances()) proxy->ReqTurnTableInfo();
}

void SevenDayWindow::OnDisable() {
  roles().Clear();
  StopTween();
}

// Turns the wheel and the pointer together at the same speed, one turn in ten seconds, so the
// angle between them does not change. RotatePointer counts on that when it starts from wherever
// they stop.
void SevenDayWindow::RotateTurntable() {
  const auto idle = [this](const Ref<Object>& part) {
    return Tween::LocalRotate(*this, part, {0, 0, 360}, kIdleTurnSeconds, RotateMode::By)
        .Ease(Ease::Linear)
        .Loops(Tween::kEndless, LoopMode::Incremental);
  };
  tweenChipsMove = idle(chipPanel);
  tweenPointerMove = idle(pointerPanel);
}

void SevenDayWindow::StopTween() {
  tweenChipsMove.Kill();
  tweenPointerMove.Kill();
}

std::string SevenDayWindow::ChipIconOf(int chip) {
  // With 50, the bound 49 is too small and 90 fits, giving chip2; 251 gives chip5, and so does any
  // greater amount, through the last line.
  for (size_t i = 0; i < kChipConf.size(); ++i) {
    if (kChipConf[i] >= chip) return kChipIconConf[i];
  }
  return kChipIconConf.back();
}

void SevenDayWindow::LoadChipIcon(Sprite& picture, int chip) {
  ShowPicture(picture, kLobbyBundle, ChipIconOf(chip));
  picture.SetNativeSize();
}

void SevenDayWindow::RefreshUI(const pb::SevenDayTurntableSTC& res) {
  for (size_t d = 0; d < hongBaos.size(); ++d) hongBaos[d]->Show(static_cast<int>(d) + 1, res);
  chipTimes = res.itimes();
  chipTimesTxt->SetText(fmt::format("x{}", res.itimes()));
  // The shorter of the two lists sets the limit, and a sector without a prize in the reply shows 0
  // with the first icon.
  for (size_t i = 0; i < chipIcons.size() && i < chipTxts.size(); ++i) {
    const int prize =
        static_cast<int>(i) < res.turntablechip_size() ? res.turntablechip(static_cast<int>(i)).ichip() : 0;
    chipTxts[i]->SetText(LanUtil::getValue(kSectorChipsText, prize));
    LoadChipIcon(*chipIcons[i], prize);
  }
  // Today counts towards the bar only once its goal is met: on day 3 with 40 of 100, two days
  // count and the fill is 0.284; at 100 it is 0.426.
  const int days = res.icurchip() < res.imaxchip() ? res.itoday() - 1 : res.itoday();
  taskProgress->SetFillAmount(static_cast<float>(days) * kDayShare);
  limitTimeTxt->SetText(LanUtil::getValue(kEndsText, res.limittime()));
}

// Only today's unreceived packet reacts. With 40 of a goal of 100 the gap is 60 and the toast
// names it; at 0 or below, the claim is sent.
void SevenDayWindow::HongBaoClick(HongBao& packet) {
  if (!packet.IsToDay() || packet.IsReceived()) return;
  const int gap = packet.GetTaskGap();
  if (gap < 1) {
    // GetHongBaoRes reads no packet from the reply, so the tapped one is kept here until it
    // arrives.
    hongBao = Ref(&packet);
    if (SevenDayProxy* proxy = SevenDayProxy::instances()) proxy->ReqReceiveHongBao();
    return;
  }
  ShowToast(LanUtil::getValue(kShortOfTurnoverText, gap));
}

void SevenDayWindow::GetHongBaoRes(const pb::SevenDayHongBaoSTC& res) {
  if (!res.isuccess()) return ShowToast(kRefusedPacketText);
  if (!hongBao) return;
  hongBao->Receive();
  PublicProxy::Ins().sendShortDataReq();
  ShowRewardPanel(hongBao->chip);
}

// Locks the button until GetRotateRes gets a refusal or the spin's tween completes. The idle turn
// stops here for both panels at once, which keeps their angle to each other, and the lamps go dark
// for the new run.
void SevenDayWindow::RotateBtnClick() {
  if (chipTimes <= 0 || !canNextRotate) return;
  StopTween();
  canNextRotate = false;
  for (const Ref<Object>& light : areaLight) light->SetActive(false);
  for (const Ref<Object>& anim : areaLightAnim) anim->SetActive(false);
  if (SevenDayProxy* proxy = SevenDayProxy::instances()) proxy->ReqTurnTableRotate();
}

void SevenDayWindow::GetRotateRes(const pb::SevenDayTurntableRotateSTC& res) {
  if (res.isuccess() != kResultSuccess) {
    canNextRotate = true;
    return;
  }
  chipTimes = res.itimes();
  chipTimesTxt->SetText(fmt::format("x{}", chipTimes));
  RotatePointer(res);
}

// Turns the pointer from the last sector to the one in ichipindex. With 8 sectors of 45 degrees, a
// first spin to index 3 turns 1440 + 135 + 22.5 = 1597.5, which leaves it 157.5 degrees from the
// wheel if they began aligned, the middle of sector 3. A next spin to index 1 turns 1440 - 90 =
// 1350 and ends at 67.5, the middle of sector 1.
void SevenDayWindow::RotatePointer(const pb::SevenDayTurntableRotateSTC& res) {
  const int previous = std::exchange(lastIndex, res.ichipindex());
  ++rotateTimes;
  const float perAng = 360.0f / static_cast<float>(std::max<size_t>(chipTxts.size(), 1));
  float turn = kFullTurns + static_cast<float>(res.ichipindex() - previous) * perAng;
  // Half a sector moves the pointer from the edge to the middle; added once, it carries over to
  // later spins, which move by whole sectors.
  if (rotateTimes == 1) turn += perAng / 2;
  const float chipAng = Angle(*chipPanel);
  const pb::SevenDayTurntableRotateSTC result = res;
  tweenPointerMove = Tween::LocalRotate(*this, pointerPanel, {0, 0, turn}, kSpinSeconds, RotateMode::By)
                         .Ease(Ease::OutQuad)
                         .OnUpdate([this, perAng, chipAng] { RotatePointerUpdate(perAng, chipAng); })
                         .OnComplete([this, result] {
                           // The button, the fresh player data and the panel wait for the pointer
                           // to stop, so the prize isn't shown early.
                           canNextRotate = true;
                           PublicProxy::Ins().sendShortDataReq();
                           SetLightAnimActive(result.ichipindex());
                           ShowRewardPanel(result.ichip());
                         });
}

void SevenDayWindow::RotatePointerUpdate(float perAng, float chipAng) {
  // Adding 360 between the two fmod calls makes a negative difference positive: 10 - 350 = -340
  // becomes 20.
  const float relative = std::fmod(std::fmod(Angle(*pointerPanel) - chipAng, 360.0f) + 360.0f, 360.0f);
  const int sector = static_cast<int>(relative / perAng);
  // This runs on each tween step, so the lamps change only when the pointer enters another sector;
  // index starts at -1, so that sector 0 counts as a change.
  if (sector == index) return;
  index = sector;
  SetLightActive(sector);
}

void SevenDayWindow::SetLightActive(int sector) {
  for (int i = 0; i < std::ssize(areaLight); ++i) areaLight[i]->SetActive(i == sector);
}

void SevenDayWindow::SetLightAnimActive(int sector) {
  for (int i = 0; i < std::ssize(areaLightAnim); ++i) areaLightAnim[i]->SetActive(i == sector);
}

// Serves both a packet and the wheel. The children are found by path, and a missing one is skipped
// while the panel still opens.
void SevenDayWindow::ShowRewardPanel(int chip) {
  rewardPanel->SetActive(true);
  if (Object* icon = rewardPanel->Find("RewardsShow/Icon")) {
    if (Sprite* picture = icon->GetComponent<Sprite>()) LoadChipIcon(*picture, chip);
  }
  if (Object* label = rewardPanel->Find("RewardsShow/Label")) {
    if (Label* text = label->GetComponent<Label>()) text->SetText(fmt::format("x{}", chip));
  }
}

void SevenDayWindow::CloseBtnClick() { UIManager::Ins().Hide(kKey, true); }

void SevenDayLoginWindow::Describe(Type<SevenDayLoginWindow>& type) {
  using W = SevenDayLoginWindow;
  type.Base<BaseWindow>().FIELD(W, buyBtn).FIELD(W, closeBtn).FIELD(W, bg);
}

void SevenDayLoginWindow::OnCreate() {
  OnTap(*this, buyBtn, [this] {
    LuaMgr::LuaShowUI("EventsWindow");
    // Key is this window's own; kKey names SevenDayWindow.
    UIManager::Ins().Hide(Key, true);
  });
  OnTap(*this, closeBtn, [this] {
    UIManager::Ins().Hide(Key, true);
    UIManager::Ins().Show("FirstRecharge");
  });
  ShowPicture(*bg, kConfigImageBundle, "seven");
}

}  // namespace hall

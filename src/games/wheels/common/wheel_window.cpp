#include "games/wheels/common/wheel_window.h"

#include <algorithm>

#include "core/base/app_facade.h"
#include "core/base/lua/lua_mgr.h"
#include "core/base/noti_const.h"
#include "core/flow/scene_change.h"
#include "core/services/audio_manager.h"
#include "engine/animation/tween.h"
#include "engine/base/random.h"
#include "engine/base/type.h"
#include "engine/input/pointer_listener.h"
#include "lobby/data/account_util.h"
#include "lobby/data/hall_data.h"
#include "lobby/signin/public_proxy.h"
#include "protocol/lobby/player.pb.h"
#include "protocol/result_code.h"
#include "resources/loaders/sync_load_manager.h"
#include "ui/avatars/avatar_view.h"
#include "ui/language/lan_util.h"
#include "ui/table/niu_no_sit_item.h"
#include "ui/windows/prompts.h"
#include "ui/windows/ui_manager.h"

namespace hall {
namespace {

constexpr int kLeftUnaskedText = 60005;
constexpr int kWatchersText = 70005;
constexpr int kStandingText = 70007;
constexpr int kFewestWatchers = 10, kMostWatchers = 29;
constexpr float kPulseScale = 2, kPulseSeconds = 0.2f;
constexpr int kPulsePasses = 4;
constexpr float kLightDelay = 0.45f, kSlideSeconds = 0.45f, kSlideFrom = 650;
constexpr float kResultPanelDelay = 0.8f;
constexpr Color kDimmed = Color::Bytes(92, 92, 92);
constexpr const char* kLobbyWindowsClosedByTheDraw[] = {"Notice", "Task", "Service", "SystemSetting"};
constexpr char kPlayResult[] = "PlayResult";
// Whole chips, grouped by thousands.
constexpr char kWholeChips[] = "f0";

// At most seven significant digits, as a float shows them.
std::string Shown(int64_t thousandths) {
  return fmt::format("{:.7g}", static_cast<float>(thousandths) / 1000.0f);
}

void Tint(Drawable* drawable, const Color& color) {
  if (drawable) drawable->SetColor(color);
}

void SetActive(const Ref<Object>& object, bool active) {
  if (object) object->SetActive(active);
}

template <class T>
void SetActive(const Ref<T>& component, bool active) {
  if (component) component->object().SetActive(active);
}

}  // namespace

WheelWindow::WheelWindow(const WheelSetup& setup) : setup_(setup) {}

void WheelWindow::OnCreate() {
  ownShown_.assign(static_cast<size_t>(areaCount()), 0);
  totalShown_.assign(static_cast<size_t>(areaCount()), 0);
  for (size_t i = 0; i < betAreaBtnArr.size(); ++i) {
    const int area = std::atoi(betAreaBtnArr[i]->name().c_str());
    OnTap(*this, betAreaBtnArr[i], [this, area] { BetAreaOnClick(area); });
  }
  watchNum = The<Random>().Range(kFewestWatchers, kMostWatchers + 1);
  if (txt_WatchNum) txt_WatchNum->SetText(LanUtil::getValue(kWatchersText, watchNum));
}

void WheelWindow::Show(const std::string& key, const Value& openParam, const Action& callBack) {
  BaseWindow::Show(key, openParam, callBack);
  proxy_ = &AddProxy();
  roles().AddMediator<WheelMediator>(setup_, *this);
}

void WheelWindow::Hide(bool isDestroy, const Action& callBack) {
  BaseWindow::Hide(isDestroy, callBack);
  roles().Clear();
}

void WheelWindow::Dispose() { BaseWindow::Dispose(); }

void WheelWindow::OnDisable() {
  roles().Clear();
  Tween::KillAll();
  CancelCalls();
  StopAllRoutines();
}

void WheelWindow::OnStart() {
  if (!std::exchange(entered_, true)) RequestEnterRoom();
}

int64_t WheelWindow::LobbyChips() { return HallData::Player().stuserchips().ilongvalue(); }

void WheelWindow::Play(const char* sound) const {
  if (sound && *sound) AudioManager::Ins().play(sound);
}

void WheelWindow::PlayAlone(const char* sound) const {
  AudioManager::Ins().stopAll();
  Play(sound);
}

// Entering and leaving

void WheelWindow::RequestEnterRoom() {
  Log::Info("RequestEnter{}Room", setup_.game);
  if (setup_.clearsOnJoin) ClearRoom();
  if (proxy()) proxy()->EnterGameModeReq();
}

void WheelWindow::ExitRoomBtnOnClick() {
  if (setup_.mfbsManners && helpPanel && helpPanel->activeSelf()) return;
  if (!proxy()) return;
  proxy()->isOwnQuit = true;
  proxy()->SendExitRoomReq();
}

void WheelWindow::ExitRoomEvent() { Leave(!(proxy() && proxy()->isOwnQuit)); }

void WheelWindow::ServerTickPlayer() { Leave(false); }

void WheelWindow::Leave(bool announce) {
  if (announce) ShowToast(kLeftUnaskedText);
  AudioManager::Ins().stopAll();
  facade().SendNotification(NotiConst::fightendEvent);
  SceneChange::Ins().GameToLobbyScene();
}

// Room data and the phases

void WheelWindow::SetRoomCurrentData(const WheelRoomData& data) {
  if (!setup_.clearsOnJoin) ClearRoom();
  const bool canBet = data.canBet;
  PlayAlone(setup_.sounds.betting);
  if (setup_.mfbsManners) SetActive(chatBtn, canBet);
  SetActive(waitNextPanel, !canBet);
  SetActive(btn_ReqUnSit, canBet);
  SetActive(tablePanel, canBet);
  SetActive(myBetPanel, canBet);
  if (!canBet) {
    SetActive(topPanel, false);
    if (lotteryingPanel) lotteryingPanel->ClearPanel();
    if (waitNextPanel) waitNextPanel->SetStateTime(static_cast<float>(data.lastTime));
    SetActive(bottomPanel, false);
  } else {
    GameStartHandler({.time = data.lastTime, .multiples = data.multiples}, false);
    // The server's own bets of the round are in the proxy's map now; the totals are shown as they are.
    ShowOwnBets();
    for (const AreaAmount& total : data.totals) ShowTotal(total.area, total.amount, false);
  }
  if (curSingleBetTxt && proxy()) curSingleBetTxt->SetText(std::to_string(proxy()->curSingleBetNum));
  const auto& player = HallData::Player();
  if (myNameTxt) myNameTxt->SetLiteral(player.szusername());
  if (myUserIdTxt) myUserIdTxt->SetText("ID:" + std::to_string(AccountUtil::UserID()));
  myCurChip = LobbyChips();
  UpdateMyTotalChipsShow(myCurChip);
  // A round missed while away may have paid; the fresh record corrects the figure.
  PublicProxy::Ins().sendShortDataReq();
  if (myHeadTex) AvatarView::Of(myHeadTex).Show(player.szuserhead());
}

void WheelWindow::StartBetCountdown(int seconds) {
  SetActive(topPanel, true);
  if (topBetTick) topBetTick->SetStateTime(static_cast<float>(seconds));
}

void WheelWindow::GameStartHandler(const WheelGameStart& start, bool iSendAuto) {
  PlayAlone(setup_.sounds.betting);
  SetActive(chatBtn, true);
  OnRoundStart();
  ClearRoom();
  StopRoutine(kPlayResult);
  SetActive(btn_ReqUnSit, true);
  StartBetCountdown(start.time);
  SetActive(bottomPanel, true);
  if (lotteryingPanel) lotteryingPanel->ClearPanel();
  ColourAreas(Color::White());
  for (int area = 0; area < areaCount(); ++area) {
    if (area < std::ssize(totalAreaBgArr)) SetActive(totalAreaBgArr[static_cast<size_t>(area)], true);
    if (area < std::ssize(myBetAreaBgArr)) SetActive(myBetAreaBgArr[static_cast<size_t>(area)], false);
  }
  SetActive(myBetPanel, true);
  SetActive(tablePanel, true);
  if (totalNumTxt) totalNumTxt->SetText("0");
  if (lotteryingPanel) lotteryingPanel->HideMidIconAnim();
  SetActive(resultPanel, false);
  SetActive(winAnim, false);
  SetActive(loseAnim, false);
  // Whatever a draw with an unconfirmed double turned off comes back for the new round.
  SetActive(autoBtn, true);
  SetTabs(true);
  if (proxy()) {
    proxy()->playerBetSteps.clear();
    ShowAutoButton();
  }
  if (iSendAuto && proxy() && proxy()->autoBetResidueCount != 0) {
    AreaAmounts last;
    for (const auto& [area, amount] : proxy()->playerLastRoundBetDic) last.push_back({area, amount});
    proxy()->SendOwnBetReq(last);
  }
}

void WheelWindow::ClearRoom() {
  for (int area = 0; area < areaCount(); ++area) {
    ShowOwn(area, 0);
    ShowTotal(area, 0, false);
  }
  ShowMultiples();
  SetActive(resultPanel, false);
  SetActive(choiceAutoPanel, false);
  SetActive(waitNextPanel, false);
  ShowResultPanel();
  if (lotteryingPanel) lotteryingPanel->ClearPanel();
}

void WheelWindow::ShowMultiples() {
  if (!proxy()) return;
  for (const AreaAmount& multiple : proxy()->areaMultiple) {
    if (multiple.area < std::ssize(totalAreaMulTxtArr)) {
      totalAreaMulTxtArr[static_cast<size_t>(multiple.area)]->SetText(fmt::format("x{}", multiple.amount));
    }
  }
}

void WheelWindow::IsTheLotteryHandler(bool iSpecial) {
  if (winNumTxt) winNumTxt->SetText("0");
  SetActive(helpPanel, false);
  SetActive(unSitUI, false);
  SetActive(btn_ReqUnSit, false);
  PlayAlone(iSpecial ? setup_.sounds.specialLottery : setup_.sounds.normalLottery);
  SetActive(resultPanel, false);
  SetActive(topPanel, false);
  SetActive(bottomPanel, false);
  SetActive(myBetPanel, false);
  if (setup_.mfbsManners) {
    for (const char* key : kLobbyWindowsClosedByTheDraw) UIManager::Ins().Hide(key, true);
  }
  if (!proxy()) return;
  auto& steps = proxy()->playerBetSteps;
  if (std::ranges::any_of(steps, [](const PlayerBetStep& step) { return !step.iLast; })) {
    // The double was never confirmed: the table shows what the server holds, and the controls wait for the
    // next round.
    steps.clear();
    SetActive(autoBtn, false);
    SetTabs(false);
    ShowOwnBets();
  }
  if (proxy()->iCanbet) {
    SetActive(tablePanel, false);
    SetActive(choiceAutoPanel, false);
    if (lotteryingPanel) {
      lotteryingPanel->object().SetActive(true);
      lotteryingPanel->PlayAnim(iSpecial);
    }
  }
}

void WheelWindow::LotteryResultHandler() {
  if (setup_.mfbsManners) {
    SetActive(resultPanel, false);
    SetActive(topPanel, false);
    SetActive(bottomPanel, false);
    SetActive(myBetPanel, false);
  }
  if (!proxy() || !proxy()->iCanbet || !proxy()->result) return;
  if (lotteryingPanel) {
    lotteryingPanel->object().SetActive(true);
    lotteryingPanel->StopAnim();
  }
  ShowResultPanel();
}

// The result screen

void WheelWindow::ResultPanelOnShow() {
  AudioManager::Ins().stopAll();
  SetActive(btn_ReqUnSit, true);
  Play(setup_.sounds.resultShow);
  if (lotteryingPanel) lotteryingPanel->ClearPanel();
  SetActive(topPanel, false);
  SetActive(bottomPanel, false);
  SetActive(myBetPanel, true);
  const WheelResult drawn = proxy() && proxy()->result ? *proxy()->result : WheelResult();
  if (winNumTxt) winNumTxt->SetText(Shown(drawn.userWin));
  ColourAreas(kDimmed);
  delayDo(kLightDelay, [this, drawn] { LightAreas(wheel::LitAreas(drawn.results, areaCount())); });
  if (myBetPanel) {
    const float y = myBetPanel->localPosition().y;
    myBetPanel->SetLocalY(kSlideFrom);
    Tween::LocalMoveY(*this, myBetPanel, y, kSlideSeconds);
  }
  StartRoutine(PlayResult(), kPlayResult);
  PublicProxy::Ins().sendShortDataReq();
}

Routine WheelWindow::PlayResult() {
  co_await Seconds(kResultPanelDelay);
  SetActive(resultPanel, true);
  const WheelResult drawn = proxy() && proxy()->result ? *proxy()->result : WheelResult();
  // A bet on a drawn area that earned nothing (the offline simulator pays nothing) is not a win to cheer.
  const bool won =
      proxy() && wheel::HasWon(drawn.results, proxy()->playerCurRoundBetDic) && drawn.userWin > 0;
  SetActive(winAnim, won);
  SetActive(loseAnim, !won);
  SetActive(winResultTxt, won);
  if (won) {
    Play(setup_.sounds.win);
    if (winResultTxt) winResultTxt->SetText(Shown(drawn.userWin));
  } else if (loseTitle) {
    Tween::KillTarget(loseTitle);
    loseTitle->SetUniformScale(1);
    Tween::Sequence(*this)
        .Append(Tween::Scale(*this, loseTitle, 1.1f, 1))
        .Append(Tween::Scale(*this, loseTitle, 1.0f, 1))
        .Loops(Tween::kEndless)
        .Target(loseTitle);
  }
}

void WheelWindow::CreateChips(Object& endPos, Object& startPos, bool isMy) {
  if (chipPrefabs.empty()) return;
  const ChipFlight& flight = setup_.chipFlight;
  Random& chance = The<Random>();
  const int count = chance.Range(flight.fewest, flight.most + 1);
  const Object* origin = startPos.parent() ? startPos.parent() : &startPos;
  for (int left = count; left > 0; --left) {
    const auto pick = static_cast<size_t>(chance.Range(0, static_cast<int>(chipPrefabs.size())));
    Object& chip = chipPrefabs[pick]->Clone(&endPos);
    chip.SetPosition(origin->position() + Vec3(chance.Range(flight.left, flight.right),
                                               chance.Range(flight.bottom, flight.top), 0));
    chip.SetUniformScale(0.4f);
    chip.SetActive(true);
    const float seconds = chance.Range(1.8f, 2.0f);
    const Ease ease = flight.cubic ? Ease::InCubic : Ease::InExpo;
    Tween::Scale(*this, chip, 0.3f, flight.scaleSeconds > 0 ? flight.scaleSeconds : seconds).Ease(ease);
    const bool rings = left == 1 && isMy;
    Tween::Move(*this, chip, endPos.position(), seconds).Ease(ease).OnComplete([&chip, rings] {
      if (rings) AudioManager::Ins().play("zb_jiesuandaliang");
      chip.Destroy();
    });
  }
}

void WheelWindow::LotteryChipFly(Object& endPos, int lottery, bool isFly) {
  const auto& labels = setup_.chipFlight.fromOwnBet ? myBetTxtArr : totalAreaNumTxtArr;
  if (!IsArea(lottery) || static_cast<size_t>(lottery) >= labels.size()) return;
  CreateChips(endPos, labels[static_cast<size_t>(lottery)]->object(), isFly);
}

void WheelWindow::delayDo(float seconds, Action action) { Tween::After(*this, seconds, std::move(action)); }

void WheelWindow::ColourAreas(const Color& color) {
  for (int area = 0; area < areaCount(); ++area) {
    const auto i = static_cast<size_t>(area);
    if (i < myBetAreaBgArr.size()) Tint(myBetAreaBgArr[i].get(), color);
    if (i < myBetTxtArr.size()) Tint(myBetTxtArr[i].get(), color);
    if (i < totalAreaNumTxtArr.size()) Tint(totalAreaNumTxtArr[i].get(), color);
    if (i < totalAreaMulTxtArr.size()) Tint(totalAreaMulTxtArr[i].get(), color);
    if (i < totalAreaBgArr.size()) Tint(totalAreaBgArr[i].get(), color);
  }
}

void WheelWindow::LightAreas(const std::vector<int>& areas) {
  for (int area : areas) {
    if (!IsArea(area)) continue;
    const auto i = static_cast<size_t>(area);
    for (Drawable* part :
         {static_cast<Drawable*>(i < myBetAreaBgArr.size() ? myBetAreaBgArr[i].get() : nullptr),
          static_cast<Drawable*>(i < myBetTxtArr.size() ? myBetTxtArr[i].get() : nullptr),
          static_cast<Drawable*>(i < totalAreaNumTxtArr.size() ? totalAreaNumTxtArr[i].get() : nullptr),
          static_cast<Drawable*>(i < totalAreaMulTxtArr.size() ? totalAreaMulTxtArr[i].get() : nullptr),
          static_cast<Drawable*>(i < totalAreaBgArr.size() ? totalAreaBgArr[i].get() : nullptr)}) {
      Tint(part, Color::White());
    }
  }
}

// Own and all bets

void WheelWindow::ShowOwn(int area, int64_t amount) {
  if (!IsArea(area)) return;
  const auto i = static_cast<size_t>(area);
  ownShown_[i] = amount;
  if (i < myBetTxtArr.size()) myBetTxtArr[i]->SetText(Shown(amount));
  if (i < myBetAreaBgArr.size()) SetActive(myBetAreaBgArr[i], amount > 0);
}

void WheelWindow::ShowOwnBets() {
  if (!proxy()) return;
  int64_t total = 0;
  for (int area = 0; area < areaCount(); ++area) {
    const auto own = proxy()->playerCurRoundBetDic.find(area);
    const int64_t amount = own == proxy()->playerCurRoundBetDic.end() ? 0 : own->second;
    ShowOwn(area, amount);
    total += amount;
  }
  if (totalNumTxt) totalNumTxt->SetText(Shown(total));
}

void WheelWindow::ShowTotal(int area, int64_t amount, bool pulse) {
  if (!IsArea(area)) return;
  const auto i = static_cast<size_t>(area);
  const bool changed = totalShown_[i] / 1000 != amount / 1000;
  totalShown_[i] = amount;
  if (i >= totalAreaNumTxtArr.size()) return;
  Label& label = *totalAreaNumTxtArr[i];
  label.SetText(std::to_string(amount / 1000));
  if (!pulse || !changed) return;
  Tween::KillTarget(label.object());
  label.object().SetUniformScale(1);
  Tween pulseTween =
      Tween::Scale(*this, label.object(), kPulseScale, kPulseSeconds).Loops(kPulsePasses, LoopMode::Yoyo);
  if (setup_.undoClears) pulseTween.Ease(Ease::Linear);
}

void WheelWindow::OwnBetHandler(const WheelOwnBetReply& reply) {
  if (winNumTxt) winNumTxt->SetText("0");
  ShowOwnBets();
  for (const AreaAmount& bet : reply.bets) {
    if (!IsArea(bet.area) || static_cast<size_t>(bet.area) >= myBetTxtArr.size()) continue;
    Object& label = myBetTxtArr[static_cast<size_t>(bet.area)]->object();
    Tween::KillTarget(label);
    label.SetUniformScale(1);
    Tween::Scale(*this, label, kPulseScale, kPulseSeconds).Loops(kPulsePasses, LoopMode::Yoyo);
  }
  if (reply.chips) {
    myCurChip = *reply.chips;
    UpdateMyTotalChipsShow(myCurChip);
  }
}

void WheelWindow::AllBetHandler(const AreaAmounts& totals) {
  for (const AreaAmount& total : totals) ShowTotal(total.area, total.amount, true);
}

void WheelWindow::UpdateMyTotalChipsShow(int64_t total) {
  if (myChipTxt) myChipTxt->SetValue(total, kWholeChips);
}

void WheelWindow::UpdateUserData(const pb::CGameShortDataRes* res) {
  if (!res) {
    const int64_t win = proxy() && proxy()->result ? proxy()->result->userWin : 0;
    return UpdateMyTotalChipsShow(myCurChip + win);
  }
  // Another player's record is not ours to show.
  if (res->iuserid() != AccountUtil::UserID()) return;
  UpdateMyTotalChipsShow(res->stuserchips().ilongvalue());
}

// The bet controls

void WheelWindow::BetAreaOnClick(int area) {
  Log::Info("BetAreaOnClick {}", area);
  WheelProxy* link = proxy();
  if (!link || !IsArea(area)) return;
  if (!link->iBetStage) return ShowToast(setup_.texts.cannotOperate);
  const int64_t chip = link->curSingleBetNum;
  if (LobbyChips() / 1000 < chip) return ShowToast(setup_.texts.tooPoor);
  const auto limit = link->areaLimit.find(area);
  const int64_t held = ownShown_[static_cast<size_t>(area)] / 1000;
  if (limit == link->areaLimit.end() || held + chip > limit->second) return ShowToast(setup_.texts.overLimit);
  OnBetTapped(area);
  if (!link->SendOwnBetReq({{area, chip * 1000}})) {
    Log::Warn("a bet of {} does not fit the message", chip);
    ShowToast(setup_.texts.overLimit);
  }
}

void WheelWindow::ChangeSingleBetOnClick() {
  if (!proxy()) return;
  proxy()->curSingleBetNum = wheel::NextChip(proxy()->allowBetType, proxy()->curSingleBetNum);
  if (curSingleBetTxt) curSingleBetTxt->SetText(std::to_string(proxy()->curSingleBetNum));
}

void WheelWindow::DoubleOnClick() {
  WheelProxy* link = proxy();
  if (!link || (doubleBtn && !doubleBtn->IsOn())) return;
  int64_t sum = 0;
  for (int64_t own : ownShown_) sum += own;
  if (sum == 0) return;
  if (LobbyChips() < sum) return ShowToast(setup_.texts.tooPoor);
  for (int area = 0; area < areaCount(); ++area) {
    const int64_t own = ownShown_[static_cast<size_t>(area)];
    const auto limit = link->areaLimit.find(area);
    if (own > 0 && (limit == link->areaLimit.end() || 2 * own / 1000 > limit->second)) {
      return ShowToast(setup_.texts.doubleOverLimit);
    }
  }
  link->playerBetSteps.push_back({.type = JsskOperateType::Double});
  for (int area = 0; area < areaCount(); ++area) ShowOwn(area, 2 * ownShown_[static_cast<size_t>(area)]);
  if (totalNumTxt) totalNumTxt->SetText(Shown(2 * sum));
  UpdateMyTotalChipsShow(LobbyChips() - 2 * sum);
}

void WheelWindow::RepealBtnOnClick() {
  WheelProxy* link = proxy();
  if (!link || (repealBtn && !repealBtn->IsOn()) || link->playerBetSteps.empty()) return;
  const PlayerBetStep step = link->playerBetSteps.back();
  link->playerBetSteps.pop_back();
  if (step.type == JsskOperateType::Double) {
    for (int area = 0; area < areaCount(); ++area) ShowOwn(area, ownShown_[static_cast<size_t>(area)] / 2);
  } else if (IsArea(step.data.area)) {
    ShowOwn(step.data.area,
            std::max<int64_t>(0, ownShown_[static_cast<size_t>(step.data.area)] - step.data.amount));
  }
  int64_t sum = 0;
  for (int64_t own : ownShown_) sum += own;
  if (totalNumTxt) totalNumTxt->SetText(Shown(sum));
  UpdateMyTotalChipsShow(LobbyChips() - sum);
  if (link->playerBetSteps.empty()) SetTabs(false);
}

void WheelWindow::ResetBtnOnClick() {
  if (!proxy()) return;
  if (!proxy()->iBetStage) return ShowToast(setup_.texts.cannotOperate);
  proxy()->SendClearBetReq();
}

void WheelWindow::ClearBetHandler() {
  SetActive(tablePanel, proxy() && proxy()->iBetStage);
  if (proxy()) proxy()->playerBetSteps.clear();
  isAutoBet = false;
  ShowAutoButton();
  for (int area = 0; area < areaCount(); ++area) ShowOwn(area, 0);
  if (totalNumTxt) totalNumTxt->SetText("0");
  // The stakes came back, and only a fresh record shows them.
  PublicProxy::Ins().sendShortDataReq();
}

void WheelWindow::SureBtnOnClick() {
  WheelProxy* link = proxy();
  if (!link || (sureBtn && !sureBtn->IsOn())) return;
  std::erase_if(link->playerBetSteps, [](const PlayerBetStep& step) { return step.iLast; });
  if (link->playerBetSteps.empty()) return;
  // The steps apply to what the server has accepted; only the difference is placed.
  const wheel::Bets wanted = wheel::FoldSteps(link->playerCurRoundBetDic, link->playerBetSteps);
  const AreaAmounts more = wheel::StillToSend(link->playerCurRoundBetDic, wanted);
  if (more.empty()) return;
  if (!link->SendOwnBetReq(more)) return ShowToast(setup_.texts.doubleOverLimit);
  for (PlayerBetStep& step : link->playerBetSteps) step.iLast = true;
}

void WheelWindow::LastBetBtnOnClick() {
  WheelProxy* link = proxy();
  if (!link) return;
  if (!link->iBetStage) return ShowToast(setup_.texts.repeatClosed);
  if (link->autoBetResidueCount != 0) return ShowToast(setup_.texts.autoNoRepeat);
  if (!link->playerCurRoundBetDic.empty()) return ShowToast(setup_.texts.betNoRepeat);
  if (link->playerLastRoundBetDic.empty()) return ShowToast(setup_.texts.nothingToRepeat);
  AreaAmounts last;
  for (const auto& [area, amount] : link->playerLastRoundBetDic) last.push_back({area, amount});
  if (!link->SendOwnBetReq(last, true)) ShowToast(setup_.texts.overLimit);
}

void WheelWindow::AutoBtnOnClick() {
  if (!proxy()) return;
  proxy()->autoBetResidueCount = proxy()->autoBetResidueCount == 0 ? -1 : 0;
  ShowAutoButton();
}

void WheelWindow::ShowAutoButton() {
  // The button follows the count, whatever turned it.
  isAutoBet = proxy() && proxy()->autoBetResidueCount != 0;
  SetActive(autoFg, isAutoBet);
  SetActive(autoBg, !isAutoBet);
}

void WheelWindow::ChoiceAutoOnClick() {
  if (choiceAutoPanel) choiceAutoPanel->SetActive(!choiceAutoPanel->activeSelf());
}

void WheelWindow::AutoBetChoiceBtnOnClick(int count) {
  Log::Info("选择了自动下注：{}", count);
  SetActive(choiceAutoPanel, false);
  if (!proxy()) return;
  AreaAmounts bets;
  for (const auto& [area, amount] : proxy()->playerCurRoundBetDic) bets.push_back({area, amount});
  proxy()->SendAutoBetReq(count, bets);
}

void WheelWindow::UpdateAutoBetShow(const WheelAutoReply& reply) {
  ShowAutoButton();
  if (!(reply.ret == kResultSuccess && reply.count != 0) && proxy() && proxy()->iBetStage) {
    SetActive(tablePanel, true);
  }
}

void WheelWindow::SetTabs(bool on) {
  for (const Ref<UITextureTab>& tab : {doubleBtn, repealBtn, resetBtn, sureBtn}) {
    if (tab) tab->SetIsOn(on);
  }
}

// The side buttons

void WheelWindow::settingHandle() { UIManager::Ins().Show(NotiConst::M_SystemSetting); }

void WheelWindow::HelpBtnOnClick() { SetActive(helpPanel, true); }

void WheelWindow::HelpCloseBtnOnClick() { SetActive(helpPanel, false); }

void WheelWindow::chatHandler() { LuaMgr::LuaShowUI("chatWorld"); }

void WheelWindow::GotoShop() { UIManager::Ins().Show(NotiConst::M_Recharge); }

void WheelWindow::reqUnsit() {
  if (proxy()) proxy()->GetNoSitPlayer();
}

void WheelWindow::CloseUnSit() { SetActive(unSitUI, false); }

void WheelWindow::SetStandingCount(int count) {
  watchNum = count;
  if (txt_WatchNum) txt_WatchNum->SetText(LanUtil::getValue(kWatchersText, watchNum));
}

void WheelWindow::GetNoSitPlayer(const std::vector<StandingRow>& rows) {
  SetActive(unSitUI, true);
  std::vector<StandingPlayer> players;
  for (const StandingRow& row : rows) players.push_back({row.name, row.head, row.chips});
  standingShown_ = static_cast<int>(rows.size());
  if (txt_noSitNum) txt_noSitNum->SetText(LanUtil::getValue(kStandingText, standingShown_));
  SetStandingCount(static_cast<int>(rows.size()));
  if (nositScroll) NiuNoSitItem::ShowAll(*nositScroll, LoopItemsOf<NiuNoSitItemData>(players));
}

void WheelWindow::ShowBoard(const std::vector<Ref<Sprite>>& up, const std::vector<Ref<Sprite>>& down,
                            const BoardPictures& names) {
  if (!proxy()) return;
  constexpr size_t kBoardLength = 10;
  const auto entries = wheel::NewestFirst(proxy()->historyResultList, kBoardLength);
  for (size_t i = 0; i < entries.size(); ++i) {
    const auto pictures = names(entries[i]->results);
    if (!pictures) Log::Warn("{}: the board cannot show round {}", setup_.game, entries[i]->periods);
    for (const auto& [row, name] : {std::pair{&up, pictures ? pictures->first : ""},
                                    std::pair{&down, pictures ? pictures->second : ""}}) {
      if (i >= row->size()) continue;
      Sprite& slot = *(*row)[i];
      slot.object().SetActive(!name.empty());
      if (!name.empty()) slot.SetPicture(SyncLoadManager::Ins().LoadImage(setup_.bundle, name));
    }
  }
}

void WheelWindow::RefreshLanguage() {
  if (txt_WatchNum) txt_WatchNum->SetText(LanUtil::getValue(kWatchersText, watchNum));
  if (txt_noSitNum && standingShown_ >= 0)
    txt_noSitNum->SetText(LanUtil::getValue(kStandingText, standingShown_));
}

void WheelIconSet::Describe(Type<WheelIconSet>& type) {
  using Self = WheelIconSet;
  type.Field("iLeft", &Self::iLeft).Field("inputKey", &Self::inputKey).Field("outputKey", &Self::outputKey);
}

void WheelShow::Describe(Type<WheelShow>& type) {
  type.Method("PlayAnim", &WheelShow::PlayAnim).Method("StopAnim", &WheelShow::StopAnim);
  type.Method("ClearPanel", &WheelShow::ClearPanel).Method("HideMidIconAnim", &WheelShow::HideMidIconAnim);
}

void WheelWindow::Describe(Type<WheelWindow>& type) {
  using Self = WheelWindow;
  type.Base<BaseWindow>();
  type.Field("myBetAreaBgArr", &Self::myBetAreaBgArr).Field("myBetTxtArr", &Self::myBetTxtArr);
  type.Field("totalAreaNumTxtArr", &Self::totalAreaNumTxtArr)
      .Field("totalAreaMulTxtArr", &Self::totalAreaMulTxtArr);
  type.Field("totalAreaBgArr", &Self::totalAreaBgArr).Field("betAreaBtnArr", &Self::betAreaBtnArr);
  type.Field("myBetPanel", &Self::myBetPanel).Field("tablePanel", &Self::tablePanel);
  type.Field("lotteryingPanel", &Self::lotteryingPanel).Field("waitNextPanel", &Self::waitNextPanel);
  type.Field("topBetTick", &Self::topBetTick);
  type.Field("topPanel", &Self::topPanel).Field("bottomPanel", &Self::bottomPanel);
  type.Field("resultPanel", &Self::resultPanel)
      .Field("winAnim", &Self::winAnim)
      .Field("loseAnim", &Self::loseAnim);
  type.Field("loseTitle", &Self::loseTitle).Field("winResultTxt", &Self::winResultTxt);
  type.Field("curSingleBetTxt", &Self::curSingleBetTxt).Field("totalNumTxt", &Self::totalNumTxt);
  type.Field("winNumTxt", &Self::winNumTxt)
      .Field("doubleBtn", &Self::doubleBtn)
      .Field("repealBtn", &Self::repealBtn);
  type.Field("resetBtn", &Self::resetBtn).Field("sureBtn", &Self::sureBtn).Field("autoBtn", &Self::autoBtn);
  type.Field("autoFg", &Self::autoFg)
      .Field("autoBg", &Self::autoBg)
      .Field("choiceAutoPanel", &Self::choiceAutoPanel);
  type.Field("helpPanel", &Self::helpPanel)
      .Field("chatBtn", &Self::chatBtn)
      .Field("myChipTxt", &Self::myChipTxt);
  type.Field("myNameTxt", &Self::myNameTxt)
      .Field("myUserIdTxt", &Self::myUserIdTxt)
      .Field("myHeadTex", &Self::myHeadTex);
  type.Field("btn_ReqUnSit", &Self::btn_ReqUnSit).Field("unSitUI", &Self::unSitUI);
  type.Field("txt_noSitNum", &Self::txt_noSitNum).Field("txt_WatchNum", &Self::txt_WatchNum);
  type.Field("nositScroll", &Self::nositScroll);
  type.Field("myCurChip", &Self::myCurChip)
      .Field("isAutoBet", &Self::isAutoBet)
      .Field("watchNum", &Self::watchNum);
  type.Method("BetAreaOnClick", &Self::BetAreaOnClick)
      .Method("ChangeSingleBetOnClick", &Self::ChangeSingleBetOnClick);
  type.Method("DoubleOnClick", &Self::DoubleOnClick).Method("RepealBtnOnClick", &Self::RepealBtnOnClick);
  type.Method("ResetBtnOnClick", &Self::ResetBtnOnClick).Method("SureBtnOnClick", &Self::SureBtnOnClick);
  type.Method("LastBetBtnOnClick", &Self::LastBetBtnOnClick).Method("AutoBtnOnClick", &Self::AutoBtnOnClick);
  type.Method("AutoBetChoiceBtnOnClick", &Self::AutoBetChoiceBtnOnClick);
  type.Method("ChoiceAutoOnClick", &Self::ChoiceAutoOnClick);
  type.Method("ExitRoomBtnOnClick", &Self::ExitRoomBtnOnClick).Method("settingHandle", &Self::settingHandle);
  type.Method("HelpBtnOnClick", &Self::HelpBtnOnClick)
      .Method("HelpCloseBtnOnClick", &Self::HelpCloseBtnOnClick);
  type.Method("chatHandler", &Self::chatHandler).Method("reqUnsit", &Self::reqUnsit);
  type.Method("CloseUnSit", &Self::CloseUnSit).Method("GotoShop", &Self::GotoShop);
  type.Method("RequestEnterRoom", &Self::RequestEnterRoom).Method("ClearRoom", &Self::ClearRoom);
  type.Field("chipPrefabs", &Self::chipPrefabs).Method("CreateChips", &Self::CreateChips);
  type.Method("LotteryChipFly", &Self::LotteryChipFly);
}

}  // namespace hall

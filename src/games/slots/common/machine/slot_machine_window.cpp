#include "games/slots/common/machine/slot_machine_window.h"

#include <algorithm>
#include <utility>

#include "core/base/app_facade.h"
#include "core/base/global_variable.h"
#include "core/base/offer.h"
#include "core/flow/scene_change.h"
#include "core/services/chip_format.h"
#include "engine/animation/tween.h"
#include "engine/base/log.h"
#include "engine/base/type.h"
#include "engine/input/pointer_listener.h"
#include "games/common/table_gains.h"
#include "games/slots/common/machine/slot_panels.h"
#include "games/slots/common/machine/slot_win_show.h"
#include "games/slots/common/net/sloto_proxy.h"
#include "games/slots/common/panels/jackpot_number.h"
#include "games/slots/common/panels/seats.h"
#include "games/slots/common/panels/spin_panel.h"
#include "games/slots/common/panels/table_info.h"
#include "games/slots/common/reels/slot_game.h"
#include "games/slots/common/reels/slot_reel.h"
#include "games/slots/common/reels/slots_music.h"
#include "games/slots/common/slot_util.h"
#include "lobby/data/account_util.h"
#include "lobby/data/hall_data.h"
#include "lobby/mainpage/hall_pop_up_guid.h"
#include "lobby/signin/public_proxy.h"
#include "protocol/games/slots.pb.h"
#include "protocol/games/slots_bonus.pb.h"
#include "protocol/lobby/player.pb.h"
#include "protocol/lobby/profile.pb.h"
#include "protocol/result_code.h"
#include "resources/loaders/sync_load_manager.h"
#include "ui/labels/rich_text_util.h"
#include "ui/language/lan_util.h"
#include "ui/language/localised.h"
#include "ui/screen/screen_fitting.h"
#include "ui/windows/prompts.h"
#include "ui/windows/ui_manager.h"

namespace hall {
namespace {

using namespace SlotNoti;

constexpr float kRefusedLeaveSeconds = 2;
constexpr float kGuessSlide = 0.5f;
constexpr Vec2 kGuessHidden{123, 1};
constexpr float kGuessShownX = -123;

}  // namespace

// Creation

void SlotMachineWindow::OnCreate() {
  SlotUtil& util = SlotUtil::Ins();
  util.ClearAll();
  // The bets are the room's: a machine offers none of another room's before its own answers.
  if (util.currentTypeBetRoom != globals().current_roomID) util.currentTypeBetList.clear();
  if (BetNumber) BetNumber->ShowTotal();
  if (winShow) winShow->slotWindow = this;
  OnTap(*this, settingBtn, [this] { settingHandle(); });
  OnTap(*this, tableInfoBtn, [this] { tableInfoHandler(); });
  OnTap(*this, exitGameBtn, [this] { exitGameHandler(); });
  OnTap(*this, EmailObj, [this] { EmailHandle(); });
  OnTap(*this, infoBtn, [this] { infoHandle(); });
  OnTap(*this, moneyBtn, [this] { moneyHandler(); });
  if (btn_CaishenCaiPai) {
    OnTap(*this, btn_CaishenCaiPai, [this] { OpenCaishenCaiPai(); });
    btn_CaishenCaiPai->SetActive(false);
  }
  DressMachine();
  for (auto [counter, type] :
       {std::pair{JackPotLabel.get(), "monster"}, std::pair{MiniJackPotLabel.get(), "mini"},
        std::pair{MegaJackPotLabel.get(), "mega"}}) {
    if (counter) counter->SetByType(type);
  }
  UpdateJackpotNum();
  if (tableInfo) {
    tableInfo->object().SetLocalXY({0, -static_cast<float>(GlobalVariable::SCREEN_HEIGHT) - 20});
    tableInfo->object().SetActive(false);
  }
  const int64_t chips = AccountUtil::PlayerChips();
  if (nameTitle) nameTitle->SetSpriteName(RichTextUtil::GetChipTitle(chips));
  if (totalMoney)
    totalMoney->SetValue(NumberType::VALUE, UINumberChange::kGrouped, 0, kMostChipsShown, chips);
  if (currentWinLabel) {
    currentWinLabel->SetValue(NumberType::VALUE, UINumberChange::kGrouped, 0, kMostChipsShown, 0);
    currentWinLabel->Change();
  }
  const auto& player = HallData::Player();
  if (NickName) NickName->SetLiteral(player.szusername());
  HallData::Ins().PlayerLevel = player.iusergrade();
  setLevelAndExp(player.iusergrade(), player.iuserexp());
  for (SlotsPlayer* seat : slotplayers) {
    if (seat) seat->ClearPlayerInfo();
  }
  // Nothing can be spun before the room has offered its bets.
  SetButtonEnable();
}

void SlotMachineWindow::DressMachine() {
  const MachineSetup& setup = SlotUtil::Ins().setup();
  SyncLoadManager& loader = SyncLoadManager::Ins();
  if (bg && *setup.background) {
    if (auto picture = loader.FindImage("slotsres", setup.background)) {
      bg->SetPicture(picture);
      ImageSetting::Ins().setImageToFullScreen(bg.get());
    }
  }
  if (kuangBg && *setup.frame) {
    if (auto picture = loader.FindImage(setup.frameBundle, setup.frame)) kuangBg->SetPicture(picture);
  }
}

void SlotMachineWindow::OnDestroy() {
  if (bg) bg->SetPicture(nullptr);
  globals().current_gamemode = 0;
}

void SlotMachineWindow::Show(const std::string& key, const Value& openParam, const Action& callBack) {
  BaseWindow::Show(key, openParam, callBack);
  roles().AddProxy<SlotoProxy>();
  AddMediator();
  enterSlotoGameReq();
  setTaskPoint();
  if (PublicProxy* hub = facade().RetrieveProxy<PublicProxy>()) hub->RequestFreeInfo();
}

void SlotMachineWindow::Hide(bool isDestroy, const Action& callBack) {
  CancelCalls(kAnswerWatch);
  BaseWindow::Hide(isDestroy, callBack);
  roles().Clear();
}

void SlotMachineWindow::Dispose() {
  StopJoining();
  BaseWindow::Dispose();
  if (PublicProxy* hub = facade().RetrieveProxy<PublicProxy>()) hub->DisconnectGame();
}

// Entering

void SlotMachineWindow::SendJoinRequest() { facade().SendNotification(enterSlotoReq); }

void SlotMachineWindow::enterSlotoGame(const pb::EnterSlotoRes* res) {
  for (const char* popup : {"getSlotBigWin", "getSlotMegawin"}) {
    if (UIManager::Ins().GetUI(popup)) UIManager::Ins().Hide(popup, true);
  }
  JoinAnswered();
  if (!res) return;
  // A refused enter ends the retries: the proxy shows the server's text, and once it has been read the
  // player goes back.
  if (res->iresultid() != kResultSuccess) {
    Log::Warn("the slot room refused the player with {}", res->iresultid());
    StopJoining();
    CallLater("LeaveRefused", kRefusedLeaveSeconds, [this] { Leave(); });
    return;
  }
  SlotUtil& util = SlotUtil::Ins();
  roomPlayerDic.clear();
  for (const pb::Slots_PlayerData& player : res->astroomplayers()) KeepPlayer(player);
  if (FillsSeats()) ShowRoomPlayerInfo();
  util.SetSpinID(res->ilastspinid());
  // Free spins that the room owes and the client did not hold belong to a series met in its middle.
  if (res->itotalfreespin() > 0 && !util.HoldsFreeSeries()) util.freeSeriesInPart = true;
  // A free spin that the room never played is no spin of the series.
  if (std::exchange(unsureFreeSpin_, 0) > res->ilastspinid() && util.CurrentFreeSpinCount > 0)
    --util.CurrentFreeSpinCount;
  util.TotalFreeSpin = res->itotalfreespin();
  // An empty list keeps the last one; without one the machine does not spin.
  if (res->roomchipslist_size() > 0) {
    util.currentTypeBetList.assign(res->roomchipslist().begin(), res->roomchipslist().end());
    util.currentTypeBetRoom = globals().current_roomID;
  }
  if (BetNumber && !util.currentTypeBetList.empty()) BetNumber->setBet(res->ilastbetchip());
  // The counter the bet plays for follows the room's list, also when the bet itself stays.
  setJackPotEnable();
  // Back in the room, the spins after the one under way are the player's to start: automatic play ends, as
  // AUTO STOP ends it.
  if (util.AutoCounts > 0) {
    util.AutoCounts = 0;
    SetSpinModel();
    SetButtonEnable();
    if (SpinBtn) SpinBtn->SetSpinShow(false);
  }
  // The spin that waited for its answer is asked for again: by its id where the room played it, else anew.
  if (util.CurrentSpinRollingState == SpinRollingState::RollingWaitForServer)
    return spinReq(askedSpin_ > res->ilastspinid());
  // The room's figure: a show or a cascade that a cut connection ended early was paid all the same.
  if (res->has_stplayermoney()) {
    AccountUtil::SetPlayerChips(res->stplayermoney().ilongvalue());
    if (totalMoney) totalMoney->Change(res->stplayermoney().ilongvalue());
  }
  util.canNext = true;
  if (ShowGoesOn()) return GoOnWithShow();
  const int64_t winOnShow = WinOnShow();
  if (currentWinLabel) currentWinLabel->Change();
  // The room names no double-up: one left open is over, and what it won is in the room's figure above.
  if (SlotGuess* guess = SlotGuess::Ins()) guess->Dispose();
  const SpinRollingState state = util.CurrentSpinRollingState;
  ResetState();
  // The spin that was paid for shows its result and its win, whatever the reels had come to.
  if (PlayOutTakenSpin(state)) return;
  // Else a spin whose reels were still stopping is over: the reels come to rest where they are, in their
  // cells, and the machine is ready again (it would wait for a stop that no longer comes).
  if (state == SpinRollingState::RollingCanStop || state == SpinRollingState::RollingStop) {
    if (SlotGame* game = SlotGame::Ins()) {
      for (SlotsReel* reel : game->Reels) {
        if (reel) reel->object().SetLocalY(0);
      }
    }
    util.CurrentSpinRollingState = SpinRollingState::Normal;
  }
  // The win of a spin whose show the return cut short is in the chips: WIN reads it, once, so that the chips'
  // rise says why.
  if (winOnShow > 0 && currentWinLabel) currentWinLabel->Change(winOnShow);
  ReadyforNext(false);
}

int64_t SlotMachineWindow::WinOnShow() const {
  const SlotUtil& util = SlotUtil::Ins();
  if (!util.SpinResult) return 0;
  switch (util.CurrentSpinRollingState) {
    case SpinRollingState::RollingCanStop:
    case SpinRollingState::RollingStop:
    case SpinRollingState::RollingResult: return util.Win();
    default: return 0;
  }
}

// The spin loop

int64_t SlotMachineWindow::ShownChips() const {
  return totalMoney ? totalMoney->GetTargetValue() : AccountUtil::PlayerChips();
}

int64_t SlotMachineWindow::TotalBet() const {
  const SlotUtil& util = SlotUtil::Ins();
  const int lines = util.setup().stakeLines > 0 ? util.setup().stakeLines : util.maxLanes();
  return (BetNumber ? BetNumber->BetCount() : 0) * static_cast<int64_t>(lines);
}

bool SlotMachineWindow::Idle() const {
  return SlotUtil::Ins().CurrentSpinRollingState == SpinRollingState::Normal;
}

int SlotMachineWindow::RequestLines() const { return SlotUtil::Ins().maxLanes(); }

void SlotMachineWindow::ResetState() {
  if (SlotGame* game = SlotGame::Ins()) game->Dispose();
  if (winShow) winShow->ClearAllState();
}

void SlotMachineWindow::SpinClick() {
  SlotUtil& util = SlotUtil::Ins();
  ResetState();
  if (util.currentTypeBetList.empty()) return Log::Warn("no bets on offer: the machine does not spin");
  if (CannotPay(TotalBet())) {
    ResetState();
    return ReadyforNext(false);
  }
  if (util.setup().Is("SLOTO_CS") || util.setup().Is("OLSLOTO_WLZB")) SetCaishenBtnActive(false);
  CountSpin(true);
  util.SpinResult.reset();
  if (SlotsMusic* music = SlotsMusic::Ins()) music->PlaySpin();
  if (SlotGame* game = SlotGame::Ins()) game->Spin();
  util.CurrentSpinRollingState = SpinRollingState::RollingWaitForServer;
  chipsBeforeSpin_ = ShownChips();
  spinShown_ = false;
  SetButtonEnable();
  spinReq(true);
}

bool SlotMachineWindow::CannotPay(int64_t stake) {
  SlotUtil& util = SlotUtil::Ins();
  if (util.TotalFreeSpin >= 1 || AccountUtil::PlayerChips() >= stake) return false;
  util.AutoCounts = 0;
  UIManager::Ins().ShowAlert(LanUtil::getValue(kTooPoorText));
  HallPopUpGuid::Ins().MoneyNotEnough();
  return true;
}

void SlotMachineWindow::CountSpin(bool countsFree, int64_t stakeNow) {
  SlotUtil& util = SlotUtil::Ins();
  switch (util.CurrentSpinModel) {
    case SpinModel::AutoSpin: --util.AutoCounts; break;
    case SpinModel::NormalSpin: break;
    case SpinModel::FreeSpin:
      if (!countsFree) return;
      if (util.CurrentFreeSpinState == FreeSpinState::None) {
        util.CurrentFreeSpinState = FreeSpinState::Freeing;
        util.CurrentFreeSpinCount = 0;
      }
      ++util.CurrentFreeSpinCount;
      return;
  }
  if (stakeNow > 0 && totalMoney) totalMoney->ChangeDelta(-stakeNow, util.setup().stakeSeconds);
}

void SlotMachineWindow::spinReq(bool isNewSpin) {
  SlotUtil& util = SlotUtil::Ins();
  if (util.setup().Is("OLSLOTO_WLZB")) {
    if (SlotGame* game = SlotGame::Ins()) game->ClearLastTX();
  }
  pb::SlotoSpinReq request;
  request.set_iplayerid(AccountUtil::UserID());
  askedSpin_ = util.SpinID() + (isNewSpin ? 1 : 0);
  request.set_ispinid(askedSpin_);
  request.set_iline(RequestLines());
  request.mutable_stbetmoney()->set_ilongvalue(BetNumber ? BetNumber->BetCount() : 0);
  if (SendsOption()) request.set_iisselect(util.iAddFiveZhou);
  facade().SendNotification(slotoSpinReq, Value(request));
  WatchAnswer(askedSpin_);
}

// The server answers a spin at once; no reel animation waits this long for its result.
void SlotMachineWindow::WatchAnswer(int spinId) {
  CancelCalls(kAnswerWatch);
  CallLater(kAnswerWatch, kAnswerSeconds, [this, spinId] {
    if (SlotUtil::Ins().CurrentSpinRollingState != SpinRollingState::RollingWaitForServer ||
        askedSpin_ != spinId)
      return;
    // Across a cut the entry, once the connection is back, asks for the spin again: it is not lost yet.
    if (!NetProxy::game().IsConnected() || !enterGameRes()) return WatchAnswer(spinId);
    Log::Warn("no answer came to spin {} in {} s: it ends as a lost one", spinId, kAnswerSeconds);
    LostAnswer();
  });
}

void SlotMachineWindow::RefusedSpin() {
  SlotUtil& util = SlotUtil::Ins();
  util.AutoCounts = 0;
  util.SpinResult.reset();
  if (util.CurrentSpinModel == SpinModel::FreeSpin && util.CurrentFreeSpinCount > 0)
    --util.CurrentFreeSpinCount;
  if (totalMoney) totalMoney->Change(chipsBeforeSpin_);
  if (SlotsMusic* music = SlotsMusic::Ins()) music->StopSpin();
  ResetState();
  util.CurrentSpinRollingState = SpinRollingState::Normal;
  ReadyforNext(false);
}

bool SlotMachineWindow::OwnResultToShow(const pb::SlotoSpinRes* res,
                                        bool (*showable)(const pb::SlotoSpinRes&)) {
  if (!res) return false;
  if (res->iplayerid() != AccountUtil::UserID()) {
    UpdateOtherPlayersSpinInfo(*res);
    return false;
  }
  if (SlotUtil::Ins().CurrentSpinRollingState != SpinRollingState::RollingWaitForServer) {
    Log::Warn("a spin result came while no spin waited for one");
    return false;
  }
  if (res->iresultid() == kResultSuccess && Possible(*res) && showable(*res)) return true;
  if (res->iresultid() != kResultSuccess && PossibleRefusal(*res, askedSpin_)) {
    RefusedSpin();
  } else {
    ImpossibleResult();
  }
  return false;
}

bool SlotMachineWindow::Possible(const pb::SlotoSpinRes& res) { return PossibleFigures(res); }

void SlotMachineWindow::ImpossibleResult() {
  Log::Warn("a spin result that names what this machine cannot show is refused whole");
  if (reasked_ != askedSpin_) {
    reasked_ = askedSpin_;
    return spinReq(askedSpin_ > SlotUtil::Ins().SpinID());
  }
  // Told again: the spin ends as one whose answer was lost.
  LostAnswer();
}

// The server may have played the spin, so no stake comes back on the screen: the room, entered again, names
// the player's chips and what it owes, and the machine goes on from there.
void SlotMachineWindow::LostAnswer() {
  CancelCalls(kAnswerWatch);
  SlotUtil& util = SlotUtil::Ins();
  util.AutoCounts = 0;
  util.SpinResult.reset();
  util.SetSpinID(askedSpin_);
  if (util.CurrentSpinModel == SpinModel::FreeSpin) unsureFreeSpin_ = askedSpin_;
  if (SlotsMusic* music = SlotsMusic::Ins()) music->StopSpin();
  ResetState();
  util.CurrentSpinRollingState = SpinRollingState::Normal;
  ReadyforNext(false);
  enterSlotoGameReq();
}

void SlotMachineWindow::TakeBalance(const pb::SlotoSpinRes& res) {
  if (res.has_stplayermoney()) AccountUtil::SetPlayerChips(res.stplayermoney().ilongvalue());
}

void SlotMachineWindow::OwnResultLaid(const pb::SlotoSpinRes& res) {
  SlotUtil& util = SlotUtil::Ins();
  TakeBalance(res);
  AccountUtil::SetPlayerLottery(res.itotallottery());
  util.CurrentSpinRollingState = SpinRollingState::RollingCanStop;
  SetButtonEnable();
  if (SpinBtn) SpinBtn->SetSpinShow(false);
  if (util.CurrentSpinModel == SpinModel::FreeSpin) {
    if (SlotsPlayer* seat = SeatOf(res.iplayerid())) seat->ShowResult(res);
  } else if (SlotsPlayer* seat = SeatOf(AccountUtil::UserID()); seat && totalMoney) {
    seat->UpdateChipsCount(totalMoney->GetTargetValue());
  }
}

void SlotMachineWindow::spinRes(const pb::SlotoSpinRes* res) {
  if (!res) return;
  SlotUtil& util = SlotUtil::Ins();
  const bool own = res->iplayerid() == AccountUtil::UserID() || res->iplayerid() == 0;
  if (!own) return UpdateOtherPlayersSpinInfo(*res);
  // Only the reply to the spin under way is laid on the reels; a late or unasked one would land on still
  // reels.
  if (util.CurrentSpinRollingState != SpinRollingState::RollingWaitForServer)
    return Log::Warn("a spin result came while no spin waited for one");
  if (res->iresultid() != kResultSuccess)
    return PossibleRefusal(*res, askedSpin_) ? RefusedSpin() : ImpossibleResult();
  if (!Possible(*res)) return ImpossibleResult();
  auto before = std::exchange(util.SpinResult, std::make_shared<pb::SlotoSpinRes>(*res));
  // The reels read the free spins left, to know whether this spin ends a free series.
  const int freeSpinsBefore = std::exchange(util.TotalFreeSpin, res->itotalfreespin());
  SlotGame* game = SlotGame::Ins();
  if (!game || !game->ApplyResult()) {
    util.SpinResult = std::move(before);
    util.TotalFreeSpin = freeSpinsBefore;
    return ImpossibleResult();
  }
  if (util.setup().Is("OLSLOTO_WLZB")) util.WLFreeType = res->freetype();
  util.SetSpinID(res->ispinid());
  // A free spin's win counts into the series once it is taken, whatever becomes of its show.
  if (util.CurrentSpinModel == SpinModel::FreeSpin && CountsFreeWinAtResult())
    util.TallyFreeWin(res->ispinid(), util.Win());
  TakeBalance(*res);
  AccountUtil::SetPlayerLottery(res->itotallottery());
  util.CurrentSpinRollingState = SpinRollingState::RollingCanStop;
  SetButtonEnable();
  if (SpinBtn) SpinBtn->SetSpinShow(false);
  if (util.CurrentSpinModel == SpinModel::FreeSpin || !totalMoney) return;
  const int64_t stake = TotalBet();
  if (SlotsPlayer* seat = SeatOf(AccountUtil::UserID()))
    seat->UpdateChipsCount(totalMoney->GetTargetValue() - stake);
  totalMoney->ChangeDelta(-stake, util.setup().stakeSeconds);
  spinShown_ = true;
}

void SlotMachineWindow::SpinStop() {
  SlotUtil& util = SlotUtil::Ins();
  if (util.CurrentSpinModel == SpinModel::AutoSpin) {
    util.AutoCounts = 0;
    SetSpinModel();
    SetButtonEnable();
    if (SpinBtn) SpinBtn->SetSpinShow(false);
    return;
  }
  if (util.CurrentSpinRollingState != SpinRollingState::RollingCanStop) return;
  StopReels();
}

void SlotMachineWindow::StopReels() {
  if (SlotGame* game = SlotGame::Ins()) game->StopRolling();
}

void SlotMachineWindow::ReadyforNext(bool isAuto) {
  SlotUtil& util = SlotUtil::Ins();
  if (SlotGuess* guess = SlotGuess::Ins(); guess && guess->IsOpen()) return;
  // A spin played out on a return that ends on what the player is to choose (a free game) ends here: the
  // ready step that the choice brings is the choice's, and its free game starts by itself.
  if (!util.canNext) {
    playedOutOnReturn_ = false;
    return;
  }
  // One spin at a time: a second "ready" while a spin is under way changes nothing.
  const SpinRollingState state = util.CurrentSpinRollingState;
  if (state == SpinRollingState::RollingWaitForServer || state == SpinRollingState::RollingCanStop ||
      state == SpinRollingState::RollingStop)
    return;
  util.CurrentSpinRollingState = SpinRollingState::Normal;
  SetSpinModel();
  if (SpinBtn) SpinBtn->SetSpinShow(true);
  SetButtonEnable();
  CheckGameState();
  // Back in the room, the player starts the next spin, as after any entry.
  if (std::exchange(playedOutOnReturn_, false)) return;
  if (isAuto) SpinClick();
}

void SlotMachineWindow::SetSpinModel() {
  SlotUtil& util = SlotUtil::Ins();
  util.CurrentSpinModel = SpinModel::NormalSpin;
  if (util.AutoCounts > 0) util.CurrentSpinModel = SpinModel::AutoSpin;
  if (util.TotalFreeSpin > 0) util.CurrentSpinModel = SpinModel::FreeSpin;
  if (SpinBtn) SpinBtn->SetSpinModel();
}

void SlotMachineWindow::SetButtonEnable() {
  const SlotUtil& util = SlotUtil::Ins();
  const auto enable = [](Object* button, bool on) {
    if (!button) return;
    if (auto* face = button->GetComponent<Button>()) face->SetInteractable(on);
  };
  if (SpinBtn) {
    SpinBtn->HideList();
    SpinBtn->SetSpinEnable(false);
  }
  if (BetNumber) BetNumber->SetEnable(false);
  enable(tableInfoBtn, false);
  bool spin = false, bet = false, table = false;
  switch (util.CurrentSpinRollingState) {
    case SpinRollingState::Normal:
      spin = util.CurrentSpinModel != SpinModel::AutoSpin;
      bet = util.CurrentSpinModel == SpinModel::NormalSpin;
      table = spin;
      break;
    case SpinRollingState::RollingCanStop: spin = true; break;
    default: break;
  }
  // Without bets on offer nothing can be spun.
  if (util.currentTypeBetList.empty()) spin = bet = false;
  if (SpinBtn) SpinBtn->SetSpinEnable(spin);
  if (BetNumber) BetNumber->SetEnable(bet);
  enable(tableInfoBtn, table);
}

void SlotMachineWindow::clearlastWin() {
  if (SlotUtil::Ins().CurrentSpinModel != SpinModel::FreeSpin && currentWinLabel) currentWinLabel->Change();
}

void SlotMachineWindow::updateSpinRollingState() {
  if (SpinBtn) SpinBtn->SetSpinShow(false);
  SetButtonEnable();
}

// The room's players

SlotsPlayer* SlotMachineWindow::SeatOf(int playerId) const {
  for (SlotsPlayer* seat : slotplayers) {
    if (seat && seat->userID() == playerId && playerId != 0) return seat;
  }
  return nullptr;
}

SlotsPlayer* SlotMachineWindow::FreeSeat() const {
  for (SlotsPlayer* seat : slotplayers) {
    if (seat && seat->userID() <= 0) return seat;
  }
  return nullptr;
}

void SlotMachineWindow::ShowRoomPlayerInfo() {
  for (SlotsPlayer* seat : slotplayers) {
    if (seat) seat->ClearPlayerInfo();
  }
  for (size_t i = 0; i < roomPlayerDic.size() && i < slotplayers.size(); ++i) {
    if (slotplayers[i]) slotplayers[i]->SetUserShortInfo(*roomPlayerDic[i]);
  }
}

// The room's record of a player: the one kept is brought up to date, or the player is added.
void SlotMachineWindow::KeepPlayer(const pb::Slots_PlayerData& player) {
  const auto known = std::ranges::find_if(
      roomPlayerDic, [&](const auto& kept) { return kept->iplayerid() == player.iplayerid(); });
  if (known != roomPlayerDic.end()) {
    **known = player;
  } else {
    roomPlayerDic.push_back(std::make_shared<pb::Slots_PlayerData>(player));
  }
}

void SlotMachineWindow::UpdateRoomPlayer(const pb::UpdateSlotsRoomMenberRes* res) {
  if (!res) return;
  if (res->ijoin() == 1) {
    for (const pb::Slots_PlayerData& player : res->astroomplayers()) {
      KeepPlayer(player);
      if (!FillsSeats()) continue;
      SlotsPlayer* seat = SeatOf(player.iplayerid());
      if (!seat) seat = FreeSeat();
      if (seat) seat->SetUserShortInfo(player);
    }
    return;
  }
  if (res->ijoin() != 0) return Log::Warn("UpdateRoomPlayer,wrong data from server!");
  for (const pb::Slots_PlayerData& player : res->astroomplayers()) {
    const auto known = std::ranges::find_if(
        roomPlayerDic, [&](const auto& p) { return p->iplayerid() == player.iplayerid(); });
    if (known == roomPlayerDic.end()) {
      Log::Warn("UpdateRoomPlayer,this player is not in room");
    } else {
      roomPlayerDic.erase(known);
    }
    if (SlotsPlayer* seat = SeatOf(player.iplayerid())) seat->ClearPlayerInfo();
  }
}

void SlotMachineWindow::UpdateOtherPlayersSpinInfo(const pb::SlotoSpinRes& res) {
  if (res.iresultid() != kResultSuccess) return;
  if (SlotsPlayer* seat = SeatOf(res.iplayerid())) seat->ShowResult(res);
}

void SlotMachineWindow::UpdateUserData(const pb::CGameShortDataRes* res) {
  if (!res) return;
  const int64_t chips = res->stuserchips().ilongvalue();
  const bool own = res->iuserid() == AccountUtil::UserID();
  if (own) {
    if (NickName) NickName->SetLiteral(res->szusername());
    if (totalMoney) totalMoney->Change(chips);
    if (nameTitle) nameTitle->SetSpriteName(RichTextUtil::GetChipTitle(chips));
  }
  SlotsPlayer* seat = SeatOf(res->iuserid());
  if (!seat) return;
  seat->UpdateBaseInfo(res->szuserhead(), res->szusername(), res->iachievementid(), res->iuserviplevel());
  // The seat of another player shows that player's chips, not the own balance.
  if (!own) seat->UpdateChipsCount(chips);
}

// The counters and the level

void SlotMachineWindow::UpdateJackpotNum() {
  const HallData& hall = HallData::Ins();
  if (JackPotLabel) JackPotLabel->Change(hall.SlotJackPot, JackPotNumber::kChange);
  if (MiniJackPotLabel) MiniJackPotLabel->Change(hall.SlotMiNiJackPot, JackPotNumber::kChange);
  if (MegaJackPotLabel) MegaJackPotLabel->Change(hall.SlotMeGaJackPot, JackPotNumber::kChange);
}

void SlotMachineWindow::setJackPotEnable() {
  for (JackPotNumber* counter : {JackPotLabel.get(), MiniJackPotLabel.get(), MegaJackPotLabel.get()}) {
    if (counter) counter->UpdateIceState(false);
  }
  const auto lit =
      slots::LitCounter(BetNumber ? BetNumber->BetCount() : 0, SlotUtil::Ins().currentTypeBetList);
  JackPotNumber* counter = lit == slots::Counter::Monster ? JackPotLabel.get()
                           : lit == slots::Counter::Mega  ? MegaJackPotLabel.get()
                           : lit == slots::Counter::Mini  ? MiniJackPotLabel.get()
                                                          : nullptr;
  if (counter) counter->UpdateIceState(true);
}

void SlotMachineWindow::setLevelAndExp(int newLevel, int /*userExp*/) {
  if (newLevel == lastLevel) return;
  if (level) level->SetText("Lv. " + std::to_string(newLevel));
  lastLevel = newLevel;
}

void SlotMachineWindow::AchievementHandle() { ShowQueuedAchievements(*this, nullptr); }

// The guess

void SlotMachineWindow::SetCaishenBtnActive(bool active) {
  if (!btn_CaishenCaiPai) return;
  if (!active) {
    btn_CaishenCaiPai->SetLocalXY(kGuessHidden);
    btn_CaishenCaiPai->SetActive(false);
    return;
  }
  btn_CaishenCaiPai->SetActive(true);
  Tween::LocalMoveX(*this, btn_CaishenCaiPai, kGuessShownX, kGuessSlide);
}

void SlotMachineWindow::OpenCaishenCaiPai() {
  if (SlotGuess* guess = SlotGuess::Ins()) guess->Open();
}

void SlotMachineWindow::GetGuessResult(const pb::SASlotoGuess* res) {}

// Leaving

void SlotMachineWindow::QuitRoomReq() {
  SlotUtil::Ins().ClearAll();
  if (SlotGame* game = SlotGame::Ins()) game->Dispose();
  if (winShow) winShow->Dispose();
  if (SlotsMusic* music = SlotsMusic::Ins()) music->Dispose();
  if (SlotGuess* guess = SlotGuess::Ins()) guess->Dispose();
  StopJoining();
  facade().SendNotification("fightendEvent");
}

void SlotMachineWindow::LeaveForBackground() {
  if (ShowGoesOn()) {
    StopJoining();
    facade().SendNotification("fightendEvent");
    return;
  }
  SlotUtil& util = SlotUtil::Ins();
  const SlotUtil::Carried kept = util.Carry();
  QuitRoomReq();
  util.Resume(kept);
}

bool SlotMachineWindow::PlayOutTakenSpin(SpinRollingState state) {
  SlotUtil& util = SlotUtil::Ins();
  SlotGame* game = SlotGame::Ins();
  if (!util.SpinResult || !game || !PlaysOutTakenSpins()) return false;
  switch (state) {
    case SpinRollingState::RollingCanStop:
    case SpinRollingState::RollingStop:
      // The reels run out at once onto the result, which is judged and shown as a stopped spin's is.
      game->Spin();
      util.CurrentSpinRollingState = SpinRollingState::RollingCanStop;
      playedOutOnReturn_ = true;
      StopReels();
      return true;
    case SpinRollingState::RollingResult:
      // Judged and at rest: its win shows, unless one of its pop-ups is up, whose closing goes on with it.
      if (!winShow) return false;
      for (const char* popup : {"getFreeSpin", "overFreeSpin", "getSlotJackpot", "LuckyWin"}) {
        if (UIManager::Ins().GetUI(popup)) return false;
      }
      playedOutOnReturn_ = true;
      winShow->UpdateFreenSpinInfo();
      return true;
    default: return false;
  }
}

void SlotMachineWindow::Leave() {
  QuitRoomReq();
  // The key this window was opened with, whichever of the machine's keys that was.
  const std::string key = Key;
  UIManager::Ins().Hide(key, true);
  SceneChange::Ins().GameToLobbyScene();
}

void SlotMachineWindow::ServerTickPlayer() { Leave(); }

void SlotMachineWindow::RefreshLanguage() {
  hall::RefreshLanguage(object());
  if (SpinBtn) SpinBtn->SetSpinShow(false);
}

void SlotMachineWindow::backToAutoUpdate() { SceneChange::Ins().BackToAutoUpdate(); }

void SlotMachineWindow::settingHandle() { UIManager::Ins().Show("SystemSetting"); }

void SlotMachineWindow::tableInfoHandler() {
  if (SlotUtil::Ins().setup().Is("OLSLOTO_WSZB")) {
    if (SlotScene* scene = SlotScene::Ins()) scene->ShowHelpPanel();
  }
  if (tableInfo) tableInfo->Show();
}

// The way out stays open in the middle of a spin; the server settles the spin, and the lobby says what it
// brought, and which free spins the machine keeps for the player.
void SlotMachineWindow::exitGameHandler() {
  const SlotUtil& util = SlotUtil::Ins();
  const bool spinning = util.CurrentSpinRollingState != SpinRollingState::Normal;
  const bool answered =
      util.CurrentSpinRollingState != SpinRollingState::RollingWaitForServer && util.SpinResult;
  std::string words;
  if (spinning) {
    const int64_t win = answered ? util.Win() : 0;
    words = !answered ? LanUtil::getValue(kLeftUnansweredText)
            : win > 0 ? LanUtil::getValue(kLeftWinText, ChipFormat::Exact(win))
                      : LanUtil::getValue(kLeftLossText);
  }
  if ((!spinning || answered) && util.TotalFreeSpin > 0) {
    words += (words.empty() ? "" : " ") + LanUtil::getValue(kLeftFreeText, util.TotalFreeSpin);
  }
  if (!words.empty()) ToastInLobby(std::move(words));
  Leave();
}

void SlotMachineWindow::EmailHandle() { UIManager::Ins().Show("Emails"); }

// The player's own profile, as the lobby shows it: with the account's security.
void SlotMachineWindow::infoHandle() {
  globals().current_playersID = AccountUtil::UserID();
  UIManager::Ins().Show("PlayerInfo");
  PublicProxy::Ins().PlayerInfoReq(pb::PlayerInfoC2S());
}

void SlotMachineWindow::GotoRecharge() {
  UIManager::Ins().Show(globals().isrechargeweixin ? "weixinRecharge" : "Recharge");
}

void SlotMachineWindow::BindIdHandle() { UIManager::Ins().ShowWaitting({}, {}); }

void SlotMachineWindow::Describe(Type<SlotMachineWindow>& type) {
  using Self = SlotMachineWindow;
  type.Base<GameTable>()
      .FIELD(Self, SpinBtn)
      .FIELD(Self, exitGameBtn)
      .FIELD(Self, settingBtn)
      .FIELD(Self, infoBtn);
  type.FIELD(Self, moneyBtn).FIELD(Self, EmailObj).FIELD(Self, tableInfoBtn);
  type.FIELD(Self, BetNumber)
      .FIELD(Self, NickName)
      .FIELD(Self, level)
      .FIELD(Self, nameTitle)
      .FIELD(Self, tableInfo);
  type.FIELD(Self, bg).FIELD(Self, kuangBg).FIELD(Self, currentWinLabel).FIELD(Self, totalMoney);
  type.FIELD(Self, JackPotLabel).FIELD(Self, MiniJackPotLabel).FIELD(Self, MegaJackPotLabel);
  type.FIELD(Self, btn_CaishenCaiPai).FIELD(Self, lineBg).FIELD(Self, curWinBg).FIELD(Self, slotplayers);
  type.FIELD(Self, winShow).FIELD(Self, lastLevel);
  type.Method("Idle", &Self::Idle).Method("SpinClick", &Self::SpinClick).Method("SpinStop", &Self::SpinStop);
  type.Method("exitGameHandler", &Self::exitGameHandler).Method("tableInfoHandler", &Self::tableInfoHandler);
  type.Method("GotoRecharge", &Self::GotoRecharge).Method("BGSpinHandler", &Self::BGSpinHandler);
}

}  // namespace hall

/*
 * Runs the three-card table's screen: taps become requests to the proxy, and the proxy's
 * notifications come back through the mediator to one handler each. A join reply clears the table,
 * a room description seats the players, and a start opens a game that stakes, looks and give-ups
 * carry on. The handlers check a push against what the table already knows before they change
 * anything that counts, then update seats, pot and buttons. What has to happen later is queued as
 * steps, which a reset drops, so nothing of an old game reaches a new one.
 */
#include "games/cards/gold_flower/window.h"

#include <fmt/format.h>
#include <algorithm>
#include <span>

#include "core/base/global_variable.h"
#include "core/base/noti_const.h"
#include "core/services/audio_manager.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/tween.h"
#include "engine/base/random.h"
#include "engine/base/type.h"
#include "engine/input/pointer_listener.h"
#include "engine/scene/parts.h"
#include "engine/time/time.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "games/cards/common/deck.h"
#include "games/cards/gold_flower/game.h"
#include "games/cards/gold_flower/player.h"
#include "games/cards/gold_flower/roles.h"
#include "games/cards/gold_flower/rules.h"
#include "games/common/back_in_lobby.h"
#include "games/common/join_request.h"
#include "lobby/data/account_util.h"
#include "ui/labels/number_change.h"
#include "ui/table/countdown.h"

namespace hall {
namespace {

using namespace GoldFlowerNoti;

constexpr int kButtonGleam = 1048;
// Antes fly at 1.5 after the start message and the first turn comes at 3. The deal begins with the
// antes and takes at most 5 seats x 3 cards x 0.1 = 1.5 seconds, so a full table is dealt just
// about when the first turn opens; a longer gap between cards would run into that turn.
constexpr float kAnteAt = 1.5f, kFirstTurnAt = 3, kDealGap = 0.1f;
constexpr float kCountdownAfter = 0.35f, kNoticeBefore = 3, kNextCountdown = 0.5f;
constexpr int kWaitTotal = 10;
constexpr int kGameRuns = 3;  // the room's state while a game plays
constexpr float kOwnCardsUp = 150, kSlide = 0.2f;

const CardTableSetup kSetup{.mediator = "GoldFlowerMediator"};

// Puts a random number behind the name, so that one of several numbered recordings is played.
std::string Voice(const std::string& name) { return name + std::to_string(The<Random>().Range(1, 4)); }

}  // namespace

GoldFlowerWindow::GoldFlowerWindow() : SeatedTable(kSetup) {}

// -1 stands for no own seat, with or without a proxy. A push may also name a negative next seat,
// which is why comparisons with this value are paired with a test for >= 0.
int GoldFlowerWindow::MySeat() {
  const GoldFlowerProxy* proxy = GoldFlowerProxy::instance();
  return proxy ? proxy->MySeatID : -1;
}

GoldFlowerPlayer* GoldFlowerWindow::SeatOf(int seat) const {
  // Looked up with find, because the map's [] would add an empty seat for an unknown number, and
  // InPlay would count it. Handlers rely on the null for a seat that does not play here, -1
  // included.
  const auto found = seatIdForPlayer.find(seat);
  return found == seatIdForPlayer.end() ? nullptr : found->second.get();
}

GoldFlowerPlayer* GoldFlowerWindow::own() const { return SeatOf(MySeat()); }

void GoldFlowerWindow::ShowPart(std::string_view path, bool shown) const {
  if (Object* part = Part(path)) part->SetActive(shown);
}

void GoldFlowerWindow::HideWaits() const {
  ShowPart("WaitPanel/WaitOthers", false);
  ShowPart("WaitPanel/will_start_game", false);
}

void GoldFlowerWindow::SetRound(int round) {
  if (curRound) curRound->SetLiteral(std::to_string(round));
}

void GoldFlowerWindow::ShowPot() {
  // An unknown pot is left blank rather than shown as a sum that lacks the stakes made before the
  // table came in.
  if (totalBet) totalBet->SetLiteral(potKnown_ ? std::to_string(totalBetNum) : "");
}

void GoldFlowerWindow::AddToPot(int64_t thousandths) {
  if (!potKnown_) return;
  // The pot is kept in whole shown chips, so a stake of 2500 adds 2 and the rest is dropped.
  totalBetNum += thousandths / static_cast<int>(gold_flower::kChipsScale);
  ShowPot();
}

// Seats taken less those that gave up or lost a comparison: of four seats with one given up and
// one lost, two are in play. Both marks on one seat count once.
int GoldFlowerWindow::InPlay() const {
  int out = 0;
  for (const auto& [seat, widget] : seatIdForPlayer)
    out += widget && (widget->isGiveUpPoker || widget->isFail);
  return static_cast<int>(seatIdForPlayer.size()) - out;
}

void GoldFlowerWindow::OnCreate() {
  struct Binding {
    Object* button;
    void (GoldFlowerWindow::*action)();
    bool gleam;
  };
  const Binding bindings[] = {
      {alwaysFollowBtn.get(), &GoldFlowerWindow::OnClickAlwaysFollow, true},
      {allBetsBtn.get(), &GoldFlowerWindow::OnClickAllBets, true},
      {seePokerBtn.get(), &GoldFlowerWindow::OnClickSeePoker, true},
      {followBtn.get(), &GoldFlowerWindow::OnClickFollow, true},
      {comparePokerBtn.get(), &GoldFlowerWindow::OnClickComparePoker, true},
      {reStartBtn.get(), &GoldFlowerWindow::OnClickRestart, true},
      {exitBtn.get(), &GoldFlowerWindow::OnClickReturn, true},
      {giveUpBtn.get(), &GoldFlowerWindow::OnClickGiveUp, true},
      {returnBtn.get(), &GoldFlowerWindow::OnClickReturn, false},
      {helpBtn.get(), &GoldFlowerWindow::OnClickHelp, false},
      {settingBtn.get(), &GoldFlowerWindow::OnClickSetting, false},
      {closeHelpBtn.get(), &GoldFlowerWindow::OnClickCloseHelp, false},
      {cancleBtn.get(), &GoldFlowerWindow::OnClickCancle, false},
      {SureExitBtn.get(), &GoldFlowerWindow::OnClickSureExit, false},
      {shareBtn.get(), &GoldFlowerWindow::ShareBtnOnClick, false},
  };
  for (const Binding& binding : bindings) {
    // A button that the scene does not provide is skipped, so the table still works with the
    // others.
    if (!binding.button) continue;
    // The action is copied into the callback: the bindings are local to this method and are gone
    // by the time of a tap.
    OnTap(*this, *binding.button, [this, action = binding.action] { (this->*action)(); });
    if (binding.gleam) gleams_.emplace_back().Play(kButtonGleam, *binding.button);
  }
  for (int chip = 0; chip < std::ssize(chipBtns); ++chip) {
    if (chipBtns[chip]) OnTap(*this, *chipBtns[chip], [this, chip] { OnClickChip(chip); });
  }
  for (const Ref<GoldFlowerPlayer>& seat : players) {
    if (!seat || !seat->sendCompareBtn) continue;
    GoldFlowerPlayer* target = seat.get();
    OnTap(*this, *seat->sendCompareBtn, [this, target] { OnClickSendComparePoker(*target); });
    // The challenge buttons start disabled, since a seat may be challenged only during a
    // comparison the own player has opened.
    EnablePart(seat->sendCompareBtn, false);
  }
  if (startAnim)
    startAnim->onFinish.Add(*this, [this](const std::string&) { startAnim->object().SetActive(false); });
}

void GoldFlowerWindow::AddProxies() { roles().AddProxy<GoldFlowerProxy>(); }

void GoldFlowerWindow::ListenTo(CardMediator& mediator) {
  using W = GoldFlowerWindow;
  mediator.Listen(NotiConst::game_connect_success, *this, [] { Log::Error("炸金花  GAME_CONNECT_SUCCESS"); });
  RouteMessage(mediator, ExitRoom, *this, &W::ExitRoomRes);
  RouteMessage(mediator, JoinRoom, *this, &W::JoinRoomRes);
  RouteMessage(mediator, GetRoomData, *this, &W::SyncRoomData);
  RouteMessage(mediator, AddScore, *this, &W::AddScoreHandler);
  RouteMessage(mediator, GameStart, *this, &W::GameStartHandler);
  RouteMessage(mediator, GiveUp, *this, &W::GiveUpPokerHandler);
  // The proxy posts this reply, but the window takes nothing from it.
  mediator.Listen(AlwaysFollow, *this, [] {});
  RouteMessage(mediator, ComparePoker, *this, &W::ComparePokerHandler);
  // Spelled out in full because inside this class the plain name GameOver finds the window's own
  // method and not the notification.
  RouteMessage(mediator, GoldFlowerNoti::GameOver, *this, &W::GameOver);
  RouteMessage(mediator, LookPoker, *this, &W::LookPokerPokerHandler);
  mediator.Listen(NotiConst::MSGID_COMMON_APPLICATION_PAUSE_END_EVENT, *this, [this] {
    SayInLobby(SentBack::Background);
    BackSceneLobby();
  });
}

// The join at the start and its retries, and the one after a reconnection: a table that already knows its
// players goes back to the lobby instead (ConnectGameServer).
void GoldFlowerWindow::SendJoinRequest() { ConnectGameServer(); }

void GoldFlowerWindow::ConnectGameServer() {
  // SyncRoomData fills this map and ResetRoom empties it, so an empty one means that no player has
  // been seated since the last reset and a fresh join is in order.
  if (userIdForPlayer.empty()) return JoinRoomReq();
  SayInLobby(SentBack::Cut);
  BackSceneLobby();
}

void GoldFlowerWindow::JoinRoomReq() {
  AudioManager::Ins().stopAll();
  AudioManager::Ins().play("GFbackground");
  GoldFlowerProxy* proxy = GoldFlowerProxy::instance();
  if (!proxy) return;
  const auto request = JoinRequest<pb::GoldFlower_JoinRoomReq>();
  proxy->OnJoinRoomReq(request);
}

// Clears the whole table for the room that was joined. The proxy posts this reply before it asks
// for the room's description, so the seats are empty when SyncRoomData fills them; the other way
// round the reset would wipe the players just seated.
void GoldFlowerWindow::JoinRoomRes(const pb::GoldFlowerJoinRoomS2C* reply) {
  if (!reply) return;
  JoinAnswered();
  ResetRoom();
}

void GoldFlowerWindow::StartPublicCountDown(int total, float remaining) {
  if (!publicCountDown) return;
  publicCountDown->object().SetActive(true);
  publicCountDown->StartCountDownByTime(total, remaining, {}, Countdown::CountDownType::Public_countdown);
}

void GoldFlowerWindow::SyncRoomData(const pb::GoldFlower_JoinRoomRes* data) {
  if (!data) return;
  // A description counts as an answer to the join as well; offline it is the only one that comes.
  JoinAnswered();
  // The turn is forgotten, so the next stake is not held against a turn from before this
  // description.
  turn_.reset();
  GoldFlowerProxy* proxy = GoldFlowerProxy::instance();
  if (!proxy) return;
  if (bottomBet) bottomBet->SetLiteral(std::to_string(data->icellscore()));
  // Stays 0 when the description does not name the player; the room is then laid out as seen from
  // seat 0.
  int mine = 0;
  for (const pb::GoldFlower_PlayerData& record : data->astplayers()) {
    if (record.iplayerid() != AccountUtil::UserID()) continue;
    mine = record.iseat();
    UpdateMyTotalChipsShow(record.stchips().ilongvalue());
    totalMoney = record.stchips().ilongvalue();
    break;
  }
  for (int place = 0; place < gold_flower::kSeats && place < std::ssize(players); ++place) {
    // Turns the seats so that the own one comes to place 0: with the own seat 3, places 0 to 4
    // show seats 3, 4, 0, 1 and 2. This is the inverse of ScreenPosition.
    const int seat = (place + mine) % gold_flower::kSeats;
    const auto record = proxy->seatIdForPlayer.find(seat);
    if (record == proxy->seatIdForPlayer.end() || !players[place]) continue;
    // A player or seat that is already placed keeps its widget and its marks of the game, so a
    // repeated description adds newcomers alone.
    if (userIdForPlayer.contains(record->second.iplayerid()) || seatIdForPlayer.contains(seat)) continue;
    GoldFlowerPlayer& widget = *players[place];
    widget.UpdatePlayerData(record->second);
    widget.ShowMoney();
    userIdForPlayer[record->second.iplayerid()] = widget;
    seatIdForPlayer[seat] = widget;
  }
  // The game whose end was lost is over once the room plays none; so is one that the table saw start, when
  // the room says that none plays: its end was not heard.
  if ((endUntold_ || (isGameStart && !isGameover)) && data->gamestate() != kGameRuns) {
    if (!endUntold_) Log::Warn("the room plays no game: the end of the one under way was not heard");
    return EndedUntold(*data);
  }
  const int count = data->astplayers_size();
  if (count == 1 && data->gamestate() == 1) return ShowPart("WaitPanel/WaitOthers", true);
  if (count >= 2 && data->gamestate() != 1 && data->gamestate() != 2 && !isGameStart) {
    // A game under way whose start this table did not see: its pot is not told.
    potKnown_ = false;
    ShowPot();
  }
  if (count < 2 || (data->gamestate() != 1 && data->gamestate() != 2)) return;
  ShowPart("WaitPanel/WaitOthers", true);
  const float clock = static_cast<float>(data->gameclock());
  // The countdown starts afresh with each such description and its clock, whereas the notice below
  // is queued once.
  steps().Do(kCountdownAfter, [this, clock] { StartPublicCountDown(kWaitTotal, clock); });
  // Without this mark a second description before the start would queue the notice twice.
  // ResetRoom clears it.
  if (startCountDowm) return;
  startCountDowm = true;
  // With 5 on the clock the notice comes after 2; with 3 or less it comes at once. The number of
  // seats is asked again at that moment, since it may have changed.
  steps().Do(std::max(0.0f, clock - kNoticeBefore), [this] {
    if (seatIdForPlayer.size() <= 1) return;
    ShowPart("WaitPanel/WaitOthers", false);
    ShowPart("WaitPanel/will_start_game", true);
  });
}

void GoldFlowerWindow::ResetRoom() {
  ForgetTold();
  // Queued steps and the deal are stopped before anything is cleared. A step left over from the
  // last game could otherwise add its antes to the new pot or start a turn, and the deal would go
  // on reading the list that is emptied at the end.
  steps().NewRound();
  compareSteps_.NewRound();
  followStep_.NewRound();
  StopRoutine("deal");
  BtnMoveAnimDown(false, 0);
  for (const Ref<Object>& button : {giveUpBtn, followBtn, seePokerBtn, comparePokerBtn, allBetsBtn})
    EnablePart(button, true);
  GoldFlowerProxy* proxy = GoldFlowerProxy::instance();
  if (bottomBet && proxy) bottomBet->SetLiteral(std::to_string(proxy->bottomBet));
  SetRound(0);
  potKnown_ = true;
  totalBetNum = 0;
  ShowPot();
  // The seats are reached through this map, so they have to be reset before it is cleared further
  // down.
  for (auto& [seat, widget] : seatIdForPlayer) {
    if (widget) widget->ResetData();
  }
  for (auto& [seat, widget] : seatIdForPlayer) {
    if (widget) widget->HideMoney();
  }
  for (const Ref<Object>& chip : chipObjs) {
    // Destroys the chips on the table first and empties the list after, for the list is what leads
    // to them.
    if (chip) chip->Destroy();
  }
  chipObjs.clear();
  for (const Ref<Object>& chip : chipBtns) {
    EnablePart(chip, true);
    if (Sprite* picture = chip ? chip->GetComponent<Sprite>() : nullptr) picture->SetColor(Color{1, 1, 1, 1});
  }
  VsAnimHide();
  // With both maps empty, SyncRoomData places everyone anew, and ConnectGameServer sees a table
  // that may join.
  userIdForPlayer.clear();
  seatIdForPlayer.clear();
  ShowPart("BottomPanel/AlwaysFollowBtn/Fg", true);
  ShowPart("BottomPanel/AlwaysFollowBtn/Bg", false);
  if (publicCountDown) {
    publicCountDown->ShutCountDown();
    publicCountDown->object().SetActive(false);
  }
  isAllBet = isMyAlwaysFollow = isMyLookPoker = isGiveUp = isMyOperate = isTime = isGameover = false;
  startCountDowm = isGameStart = false;
  time = 0;
  chipCount = 0;
  allBet = 0;
  ShowPart("LiuGuang", false);
  HideWaits();
  dealDic.clear();
}

void GoldFlowerWindow::VsAnimHide() {
  for (const char* path : {"ComparePanel/Result", "ComparePanel/LeftAnim", "ComparePanel/Left/HeadMask",
                           "ComparePanel/LoseLeftCmp", "ComparePanel/RightAnim",
                           "ComparePanel/Right/HeadMask", "ComparePanel/LoseRightCmp"})
    ShowPart(path, false);
  if (vs) vs->object().SetActive(false);
  for (const char* side : {"ComparePanel/Left", "ComparePanel/Right"}) {
    if (Object* name = Part(fmt::format("{}/Name", side)))
      if (auto* label = name->GetComponent<Label>()) label->SetLiteral("");
    if (Object* head = Part(fmt::format("{}/HeadMask/Head", side)))
      if (auto* picture = head->GetComponent<Sprite>()) picture->SetGrey(false);
  }
}

void GoldFlowerWindow::UpdateMyTotalChipsShow(int64_t amount) {
  if (myMoney) myMoney->SetValue(amount, UINumberChange::kGrouped);
}

// Brings the balances of the seated players up to date from the push, then books the stake on the
// seat that made it: its countdown closes, its own total grows and its chips fly. The balances are
// in thousandths, the seat's total in whole shown chips, so a score of 2000 adds 2. The pot is not
// touched here; AddScoreHandler adds to it through AddToPot.
void GoldFlowerWindow::UpdateScore(
    const google::protobuf::RepeatedPtrField<pb::GoldFlower_PlayerData>& astPlayers, int seatID,
    int64_t score) {
  for (auto& [seat, widget] : seatIdForPlayer) {
    if (!widget) continue;
    for (const pb::GoldFlower_PlayerData& record : astPlayers) {
      if (record.iseat() == seat) widget->SetMoney(record.stchips().ilongvalue());
      if (record.iseat() == MySeat() && record.iseat() == seat) {
        UpdateMyTotalChipsShow(record.stchips().ilongvalue());
        totalMoney = record.stchips().ilongvalue();
      }
    }
    if (seat != seatID) continue;
    widget->CloseCountDown();
    widget->TotalBet += score / gold_flower::kChipsScale;
    widget->ShowTotalBet();
    FlyChip(score, widget->ChipStart());
  }
}

// Empties the memory that tells a repeated push from a new one, at a reset and at each game's
// start. Were staked_ kept, a seat's stake in round 2 of this game would be dropped because it had
// staked in round 2 of the last.
void GoldFlowerWindow::ForgetTold() {
  endUntold_ = false;
  adds_.Forget();
  for (std::set<int>* seats : {&looked_, &gaveUp_, &lost_}) seats->clear();
  staked_.clear();
  turn_.reset();
}

void GoldFlowerWindow::GameStartHandler(const pb::CMD_S2C_GameStart* start) {
  if (!start) return;
  // A game starts once between two ends: another start under way is the same one told again.
  if (isGameStart) return Log::Warn("a game start while a game is under way: told already");
  isGameStart = true;
  ForgetTold();
  // The game's pot begins with its antes.
  potKnown_ = true;
  totalBetNum = 0;
  ShowPot();
  for (auto& [seat, widget] : seatIdForPlayer) {
    if (widget) widget->HideFailPictrue();
  }
  dealDic.clear();
  // The deal begins with the banker and goes up the seats: with the banker at 3 and seats 0, 1 and
  // 3 taken, the order is 3, 0, 1. A banker who is not seated here gives way to seat 0.
  const int first = seatIdForPlayer.contains(start->wbankuser()) ? start->wbankuser() : 0;
  for (int step = 0; step < gold_flower::kSeats; ++step) {
    const int seat = (first + step) % gold_flower::kSeats;
    if (GoldFlowerPlayer* widget = SeatOf(seat)) dealDic.emplace_back(seat, Ref<GoldFlowerPlayer>(*widget));
  }
  for (auto& [seat, widget] : seatIdForPlayer) {
    if (!widget) continue;
    for (const pb::GoldFlowerPlayerData& record : start->playerdataarr()) {
      // Matched by user id and not by seat, as the balances in this push are looked up for the
      // player in the widget.
      if (record.userid() != widget->UserId()) continue;
      widget->SetMoney(record.ichip().ilongvalue());
      if (record.userid() == AccountUtil::UserID()) UpdateMyTotalChipsShow(record.ichip().ilongvalue());
    }
  }
  if (GoldFlowerPlayer* mine = own(); mine && mine->scoreAndPoker)
    Tween::LocalMoveY(*this, *mine->scoreAndPoker, kOwnCardsUp, kSlide).Ease(Ease::Linear);
  // The time comes as text, and std::stof throws on text without a number or out of range; the
  // game then goes on with 1 instead of stopping halfway through its start.
  try {
    alwaysFollowBetTime = std::stof(start->addtime());
  } catch (const std::exception&) {
    alwaysFollowBetTime = 1;
  }
  SetRound(start->wcurrough());
  if (bottomBet) bottomBet->SetLiteral(std::to_string(start->lcellscore()));
  ChangeChouMaShow(start->lcellscore());
  HideWaits();
  if (publicCountDown) {
    publicCountDown->ShutCountDown();
    publicCountDown->object().SetActive(false);
  }
  if (startAnim) {
    startAnim->object().SetActive(true);
    startAnim->PlayOnce("Animation1");
  }
  ShowPart("CenterPanel/PokerStartPoint", true);
  for (auto& [seat, widget] : seatIdForPlayer) {
    if (widget) widget->ShowPokerAndScore();
  }
  // The cell score is read when the step runs. The proxy stored it before it posted the start, so
  // the chips carry this game's ante. They are for show: the sums follow with the first turn.
  steps().Do(kAnteAt, [this] {
    const GoldFlowerProxy* proxy = GoldFlowerProxy::instance();
    const std::string ante = std::to_string(proxy ? proxy->bottomBet : 1);
    for (auto& [seat, widget] : seatIdForPlayer) {
      if (widget) CreateChips(widget->ChipStart(), ante, ante);
    }
    // Run under a name so that ResetRoom can stop it.
    StartRoutine(DelayAnim(), "deal");
  });
  // Copied out, so that the step does not need the message to be alive when it runs.
  const int bankerSeat = start->wbankuser();
  steps().Do(kFirstTurnAt, [this, bankerSeat] {
    const GoldFlowerProxy* proxy = GoldFlowerProxy::instance();
    const int ante = proxy ? proxy->bottomBet : 1;
    for (auto& [seat, widget] : seatIdForPlayer) {
      if (!widget) continue;
      widget->TotalBet += ante;
      widget->ShowTotalBet();
      // The ante is already in whole shown chips, so it is added without the division that
      // AddToPot does: four seats at a cell score of 5 make a pot of 20.
      if (potKnown_) totalBetNum += ante;
    }
    ShowPot();
    GoldFlowerPlayer* bankerWidget = SeatOf(bankerSeat);
    if (bankerWidget) {
      bankerWidget->IsBanker();
      bankerWidget->StartCountDown(static_cast<int>(kTurnSeconds));
    }
    // The banker acts first. If that is the own seat, the raise, follow and give-up buttons come
    // up; otherwise a player who is still in is offered the automatic follow.
    if (bankerSeat == MySeat() && MySeat() >= 0) {
      Slide(chipHolder, 55);
      Slide(followBtn, 22);
      Slide(giveUpBtn, 22);
      // The first chipCount chips are locked by earlier stakes; at 0 all of them are open.
      for (int chip = 0; chip < std::ssize(chipBtns); ++chip) EnablePart(chipBtns[chip], chip >= chipCount);
      EnablePart(followBtn, true);
      EnablePart(giveUpBtn, true);
      ShowPart("LiuGuang", true);
      StartOrStopGiveUp(false);
    } else if (MySeat() >= 0 && !isGiveUp) {
      Slide(alwaysFollowBtn, 22);
    }
  });
}

Routine GoldFlowerWindow::DelayAnim() {
  // Deals as at a real table: one card to each seat in turn, then the second and third time round,
  // with a short wait after each card.
  for (int pass = 1; pass <= GoldFlowerPlayer::kCards; ++pass) {
    // The loop holds its place in dealDic across the waits, so the list must not change while the
    // deal runs; ResetRoom stops the routine before it clears the list.
    for (const auto& [seat, widget] : dealDic) {
      if (!PokerPrefab) continue;
      Object& card = PokerPrefab->Clone(&object());
      Object* deck = Part("CenterPanel/PokerStartPoint");
      if (deck) card.SetPosition(deck->position());
      card.SetActive(true);
      PokerFlyAnim(card, seat, pass);
      co_await Seconds(kDealGap);
    }
  }
  // The deck at the centre goes once the last card has left it.
  ShowPart("CenterPanel/PokerStartPoint", false);
}

void GoldFlowerWindow::AddScoreHandler(const pb::GoldFlowerUserAddScoreS2C* push) {
  if (!push) return;
  // Refused before anything is noted: a staking seat that does not play, a negative stake, or an
  // impossible next seat would otherwise spoil the pot and the turn for the pushes that follow.
  if (!Plays(push->laddscoreuser()) || push->lscore() < 0 || !NextPossible(push->lcurrentuser()))
    return Log::Warn("a stake that cannot be: seat {}, {} chips, next seat {}", push->laddscoreuser(),
                     push->lscore(), push->lcurrentuser());
  if (push->laddscoreuser() == MySeat() && MySeat() >= 0 && !adds_.Answered())
    return Log::Warn("an own stake that no request awaits");
  // A seat stakes once a round: the same seat's stake in the same round is told already. One of another seat
  // than the turn's is the next stake after one that was not heard, and the game goes on from it.
  if (!staked_.emplace(push->laddscoreuser(), push->wcurrough()).second)
    return Log::Warn("seat {} staked again in round {}: told already", push->laddscoreuser(),
                     push->wcurrough());
  if (turn_ && push->laddscoreuser() != *turn_)
    Log::Info("a stake of seat {} while the turn was seat {}'s: the stake before it was not heard",
              push->laddscoreuser(), *turn_);
  turn_ = push->lcurrentuser();
  // A negative next seat says that nobody is to act after this stake, so what remains is the end
  // of the game.
  if (push->lcurrentuser() < 0) EndDue();
  HideWaits();
  SetRound(push->wcurrough());
  AddToPot(push->lscore());
  UpdateScore(push->astplayers(), push->laddscoreuser(), push->lscore());
  const int adder = push->laddscoreuser();
  if (GoldFlowerPlayer* widget = SeatOf(adder)) {
    if (adder != MySeat()) {
      if (push->waddtag() == 2) AudioManager::Ins().play(Voice("GFgenzhu_voice"));
      if (push->waddtag() == 1) AudioManager::Ins().play(Voice("GFaddmoney"));
    }
    const GoldFlowerProxy* proxy = GoldFlowerProxy::instance();
    // The stake is measured as the own player would have to pay it. At a cell score of 1, 10 chips
    // from a player who has not looked are 20 to an own player who has; that reaches the third
    // raise (10 x 2) but not the fourth (20 x 2), so three chips are locked. The last count goes
    // in as well, because a lock is not taken back within a game.
    chipCount = gold_flower::LockCount(push->lscore(), widget->isBeLook, isMyLookPoker,
                                       proxy ? proxy->bottomBet : 1, chipCount);
    for (int chip = 0; chip < chipCount && chip < std::ssize(chipBtns); ++chip) {
      EnablePart(chipBtns[chip], false);
      if (Sprite* picture = chipBtns[chip] ? chipBtns[chip]->GetComponent<Sprite>() : nullptr)
        picture->SetColor(Color::Bytes(48, 48, 48));
    }
    widget->AddBet(push->waddtag());
    if (push->waddtag() == 3) widget->AllBet();
  }
  const int next = push->lcurrentuser();
  // With the automatic follow on, the next countdown starts without the pause. The step asks for
  // isGameover when it runs, as the game may end in between.
  steps().Do(isMyAlwaysFollow ? 0 : kNextCountdown, [this, next] {
    if (isGameover) return;
    if (GoldFlowerPlayer* widget = SeatOf(next)) widget->StartCountDown(static_cast<int>(kTurnSeconds));
  });
  // The test for >= 0 matters here: with no own seat and no next seat both sides are -1, and the
  // table would offer a turn that does not exist.
  if (next == MySeat() && MySeat() >= 0) {
    ShowPart("LiuGuang", true);
    AllBetOperate(push->waddtag(), push->lscore(), adder);
    MyOperate(push->wcurrough());
  }
  // The own stake ends the own turn, so the light goes out and the buttons slide down.
  if (adder == MySeat() && MySeat() >= 0) {
    ShowPart("LiuGuang", false);
    BtnMoveAnimDown(true, push->wcurrough());
  }
}

void GoldFlowerWindow::LookPokerPokerHandler(const pb::GoldFlowerUserLookCardS2C* push) {
  if (!push) return;
  HideWaits();
  SetRound(push->wcurrough());
  const int looker = push->currentuserseatid();
  GoldFlowerPlayer* widget = SeatOf(looker);
  if (!widget) return Log::Warn("a look of seat {}, which does not play here", looker);
  const std::span<const int> told(push->usercardarray().data(), push->usercardarray().size());
  // The own cards are checked before the look is noted in looked_, so a refused push does not
  // cause a later correct one to be dropped as a repeat.
  if (looker == MySeat() && (told.size() != GoldFlowerPlayer::kCards || !Dealable(told)))
    return Log::Warn("the own look shows cards that the pack cannot deal");
  if (!looked_.insert(looker).second) return Log::Warn("seat {} looked again", looker);
  if (looker != MySeat()) AudioManager::Ins().play(Voice("GFlookcard"));
  widget->LookPoker();
  // From here on the seat's stakes count half when they are compared with those of players who
  // have not looked; AddScoreHandler hands this mark to LockCount.
  widget->isBeLook = true;
  if (looker != MySeat()) return;
  const std::vector<int> cards(push->usercardarray().begin(), push->usercardarray().end());
  // The faces are set while the cards are still turned away, and only then are the cards turned.
  // For other seats the method has already returned: their look shows no cards.
  widget->UpdateHandPoker(cards);
  widget->RotatePoker(cards);
  isMyLookPoker = true;
  Slide(seePokerBtn, -150);
}

void GoldFlowerWindow::GiveUpPokerHandler(const pb::GoldFlowerUserGiveUpS2C* push) {
  if (!push) return;
  const int giver = push->giveupuserseatid();
  if (!Plays(giver) || !NextPossible(push->currentuserseatid()))
    return Log::Warn("a give-up that cannot be: seat {}, next seat {}", giver, push->currentuserseatid());
  HideWaits();
  SetRound(push->wcurrough());
  if (!gaveUp_.insert(giver).second) return Log::Warn("seat {} gave up again", giver);
  turn_ = push->currentuserseatid();
  if (push->currentuserseatid() < 0) EndDue();
  if (GoldFlowerPlayer* widget = SeatOf(giver)) {
    if (giver != MySeat()) AudioManager::Ins().play(Voice("GFgiveup_voice"));
    widget->CloseCountDown();
    widget->GiveUpPoker();
    // Set before InPlay is asked below, which would otherwise still count this seat among the
    // players.
    widget->isGiveUpPoker = true;
  }
  if (giver == MySeat() && MySeat() >= 0) {
    AudioManager::Ins().play("GFgiveup");
    // The own turn, if it was one, is over: no automatic follow after a give-up.
    followStep_.NewRound();
  }
  // With fewer than two seats left there is no further turn to open, even if the push names a next
  // seat.
  if (InPlay() < 2) return;
  const int next = push->currentuserseatid();
  // The pause is the same as after a stake, but it is kept here even with the automatic follow on.
  steps().Do(kNextCountdown, [this, next] {
    if (isGameover) return;
    if (GoldFlowerPlayer* widget = SeatOf(next)) widget->StartCountDown(static_cast<int>(kTurnSeconds));
  });
  if (next == MySeat() && MySeat() >= 0) {
    ShowPart("LiuGuang", true);
    MyOperate(push->wcurrough());
  }
}

void GoldFlowerWindow::OnUpdate() {
  // The clock of the own turn: it runs while isTime is set and gives the hand up once kTurnSeconds
  // have passed without an action. With isMyOperate set, the time goes on adding up but has no
  // effect.
  if (!isTime) return;
  time += Time::Delta();
  if (time < kTurnSeconds || isMyOperate) return;
  Log::Error("超时弃牌");
  // Cleared before the give-up, so that it happens once and not again in each following frame.
  isTime = false;
  time = 0;
  OverTimeGiveUpPoker();
}

void GoldFlowerWindow::Describe(Type<GoldFlowerWindow>& type) {
  using Self = GoldFlowerWindow;
  type.Base<CardTable>();
  type.Field("bottomBet", &Self::bottomBet)
      .Field("curRound", &Self::curRound)
      .Field("totalBet", &Self::totalBet);
  type.Field("returnBtn", &Self::returnBtn)
      .Field("helpBtn", &Self::helpBtn)
      .Field("settingBtn", &Self::settingBtn);
  type.Field("shareBtn", &Self::shareBtn)
      .Field("chipHolder", &Self::chipHolder)
      .Field("chipBtns", &Self::chipBtns);
  type.Field("alwaysFollowBtn", &Self::alwaysFollowBtn)
      .Field("followBtn", &Self::followBtn)
      .Field("seePokerBtn", &Self::seePokerBtn);
  type.Field("comparePokerBtn", &Self::comparePokerBtn)
      .Field("allBetsBtn", &Self::allBetsBtn)
      .Field("giveUpBtn", &Self::giveUpBtn);
  type.Field("reStartBtn", &Self::reStartBtn)
      .Field("exitBtn", &Self::exitBtn)
      .Field("closeHelpBtn", &Self::closeHelpBtn);
  type.Field("cancleBtn", &Self::cancleBtn)
      .Field("SureExitBtn", &Self::SureExitBtn)
      .Field("myMoney", &Self::myMoney);
  type.Field("PokerPrefab", &Self::PokerPrefab).Field("chipPrefab", &Self::chipPrefab);
  type.Field("helpPanel", &Self::helpPanel)
      .Field("exitTipPanel", &Self::exitTipPanel)
      .Field("players", &Self::players);
  type.Field("startAnim", &Self::startAnim)
      .Field("vs", &Self::vs)
      .Field("publicCountDown", &Self::publicCountDown);
  // These have a getter alone: they can be read by name but not set, unlike the fields above.
  type.Computed("totalBetNum", [](Self& self) { return self.totalBetNum; })
      .Computed("chipCount", [](Self& self) { return self.chipCount; })
      .Computed("totalMoney", [](Self& self) { return self.totalMoney; })
      .Computed("isMyAlwaysFollow", [](Self& self) { return self.isMyAlwaysFollow; })
      .Computed("isMyLookPoker", [](Self& self) { return self.isMyLookPoker; })
      .Computed("isGameStart", [](Self& self) { return self.isGameStart; })
      .Computed("isGameover", [](Self& self) { return self.isGameover; })
      .Computed("allBet", [](Self& self) { return self.allBet; });
  type.Method("OnClickChip", &Self::OnClickChip)
      .Method("OnClickFollow", &Self::OnClickFollow)
      .Method("OnClickGiveUp", &Self::OnClickGiveUp);
  type.Method("OnClickSeePoker", &Self::OnClickSeePoker)
      .Method("OnClickAllBets", &Self::OnClickAllBets)
      .Method("OnClickAlwaysFollow", &Self::OnClickAlwaysFollow);
  type.Method("OnClickComparePoker", &Self::OnClickComparePoker)
      .Method("OnClickRestart", &Self::OnClickRestart)
      .Method("OnClickReturn", &Self::OnClickReturn);
  type.Method("ResetRoom", &Self::ResetRoom).Method("ForceComparePoker", &Self::ForceComparePoker);
}

}  // namespace hall

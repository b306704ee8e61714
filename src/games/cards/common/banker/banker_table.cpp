#include "games/cards/common/banker/banker_table.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "core/base/global_variable.h"
#include "core/base/lua/lua_mgr.h"
#include "core/base/offer.h"
#include "core/services/audio_manager.h"
#include "core/services/baccarat_util.h"
#include "engine/animation/channel.h"
#include "engine/animation/tween.h"
#include "engine/animation/tween_components.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/type.h"
#include "engine/input/pointer_listener.h"
#include "engine/platform/preferences.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "games/cards/common/banker/rules/chips.h"
#include "games/cards/common/banker/rules/flights.h"
#include "games/cards/common/banker/rules/results.h"
#include "games/cards/common/banker/rules/seats.h"
#include "games/cards/common/banker/table_seat.h"
#include "games/common/table_gains.h"
#include "lobby/data/account_util.h"
#include "lobby/signin/public_proxy.h"
#include "lobby/social/chat/baccaret_chat_item.h"
#include "protocol/lobby/player.pb.h"
#include "resources/loaders/resources_load_manager.h"
#include "resources/tables/room_rows.pb.h"
#include "ui/chips/chips.h"
#include "ui/chips/fly_chips.h"
#include "ui/effects/ui_fx.h"
#include "ui/language/lan_util.h"
#include "ui/table/dealer.h"
#include "ui/table/niu_poker.h"
#include "ui/table/standing_list.h"
#include "ui/table/ticks.h"
#include "ui/windows/ui_manager.h"

namespace hall {
namespace {

using banker::Bet;

constexpr char kFlyChips[] = "Prefab/Chips/FlyChips";
constexpr int kStartTalk = 32002, kStopTalk = 32003;
constexpr int kOwnLeft = 60005, kQueued = 60021, kNoStake = 70001;
constexpr int kStillBanker = 60020, kOutOfQueue = 60027;
constexpr Color kWinColor = Color::Bytes(86, 237, 12), kLoseColor = Color::Bytes(53, 215, 255);
constexpr Color kUnChipColor = Color::Bytes(251, 205, 159), kUnChipOutline = Color::Bytes(54, 9, 3);
constexpr Color kWonTotal = Color::Bytes(253, 206, 79);
constexpr char kWonBalance[] = "image/niuniu/niuniu_bar_yingdiban.png";
constexpr char kLostBalance[] = "image/niuniu/niuniu_bar_shudiban.png";
constexpr char kRowIcon[] = "image/niuniu/niuniu_bar_tubiao{}.png";
// The dealer pays each winning area with a handful of chips.
constexpr int kFewestPaid = 8, kMostPaid = 14;
// A chip's tilt on the table, in whole degrees either way.
constexpr int kTilt = 90;
// The settlement's steps (the setup's times): the hands open, the losing areas go to the banker, the banker
// pays the winners, and the winners' chips go home.
constexpr float kDealSeconds = 0.4f, kDealStep = 0.2f, kTurnSeconds = 0.2f, kTurnCardStep = 0.1f;

template <class T>
void StopTween(Object& object) {
  if (T* tween = object.GetComponent<T>()) tween->SetEnabled(false);
}

}  // namespace

int64_t TableChip::Price() const { return chip ? chip->curPrice() : 0; }
int TableChip::Area() const { return chip ? chip->chipsType : 0; }
int TableChip::Owner() const { return chip ? chip->userId : 0; }
bool TableChip::Returning() const { return chip && chip->recovered; }

BankerTable::BankerTable(const BankerSetup& setup, const CardTableSetup& card)
    : CardTable(card), setup_(setup), desk_(setup.layout.firstArea, setup.layout.areas) {}

void BankerTable::OnCreate() {
  const int room = globals().current_roomID;
  roomChips_ = BaccaratUtil::GetRoomChipsNum(room);
  if (const rows::RoomModeInfo* row = BaccaratUtil::GetRoomInfo(room)) areaLimit_ = row->iroomlimit();
  if (limitNumShow)
    limitNumShow->SetText(LanUtil::getValue(setup_.texts.limit) +
                          BaccaratUtil::FormatNumsWithComma(areaLimit_));
  flyPrototype_ = ResourcesLoadManager::Ins().Load(kFlyChips, true).Get<Object>();
  if (flyPrototype_) BaccaratUtil::PreCreatePoolObj(const_cast<Object*>(flyPrototype_));
  for (size_t i = 0; i < xiazhuBtnList.size(); ++i) {
    const int area = setup_.layout.firstArea + static_cast<int>(i);
    // An area takes its taps on its part "Tap", over its felt, when it has one.
    Object* tap = xiazhuBtnList[i] ? xiazhuBtnList[i]->Find("Tap") : nullptr;
    OnTap(*this, tap ? tap : xiazhuBtnList[i].get(), [this, area] { PlaceBet(area); });
  }
  // A chip button takes its taps on its picture.
  for (size_t i = 0; i < fixChips.size(); ++i) {
    Object* icon = fixChips[i] ? fixChips[i]->Find("Icon") : nullptr;
    OnTap(*this, icon ? icon : fixChips[i].get(), [this, i] { PickChip(static_cast<int>(i)); });
  }
  // A table whose repeat has no button of its own repeats by its own rule.
  if (chipAgain) OnTap(*this, chipAgain, [this] { Repeat(); });
  OnTap(*this, btnBack, [this] { Leave(); });
  OnTap(*this, btnSetting, [] { UIManager::Ins().Show("SystemSetting"); });
  // A table that celebrates a round instead has no balance popup.
  if (btn_CloseBalanceUI) OnTap(*this, btn_CloseBalanceUI, [this] { closeBalanceHandler(); });
  if (ShareBtn) OnTap(*this, ShareBtn, [this] { shareHandler(); });
  if (btnShop) {
    OnTap(*this, btnShop, [this] { moneyHandler(); });
    btnShop->SetActive(false);
  }
  desk_.SetMe(AccountUtil::UserID());
  SetUpPicker(room);
  for (size_t hand = 0; hand < hands.size(); ++hand) {
    for (const Ref<Niu_Poker>& card : hands[hand])
      cardSlots_[hand].push_back(card ? card->object().localPosition() : Vec3(0));
  }
  for (size_t k = 0; k < players.size(); ++k) {
    TableSeat* seat = players[k].get();
    if (!seat) continue;
    seat->seatIndex = setup_.layout.firstSeat + static_cast<int>(k);
    seat->ClearUserInfo();
    OnTap(*this, &seat->object(), [this, seat] { SitDownHandler(*seat); });
  }
  if (zhuangplayer) {
    zhuangplayer->seatIndex = setup_.layout.bankerSeat;
    zhuangplayer->ClearZhuangInfo();
    TableSeat* seat = zhuangplayer.get();
    OnTap(*this, &seat->object(), [this, seat] { SitDownHandler(*seat); });
  }
  if (standing) standing->InventWatchers();
  ResetDesk();
}

// The picker shows the room's chips, as far as it has buttons, with the one chosen last in this room picked
// (the room's first when none was, or when the room no longer offers it).
void BankerTable::SetUpPicker(int room) {
  const std::vector<int> ids = BaccaratUtil::GetChipsIconID(room);
  const int chosen = The<Preferences>().GetInt(fmt::format("{}{}", setup_.chipPreference, room), 0);
  int picked = 0;
  for (size_t i = 0; i < fixChips.size() && i < ids.size(); ++i) {
    if (hall::Chips* chip = fixChips[i] ? fixChips[i]->GetComponent<hall::Chips>() : nullptr) {
      chip->SetChipsInfoById(ids[i]);
      chip->UnSelectChips();
    }
    if (ids[i] == chosen) picked = static_cast<int>(i);
  }
  PickChip(picked);
}

void BankerTable::OnStart() { RequestJoinGame(); }

void BankerTable::Hide(bool isDestroy, const Action& callBack) {
  steps_.NewRound();
  CardTable::Hide(isDestroy, callBack);
}

void BankerTable::ShowUserData(const pb::CGameShortDataRes& data) {
  const auto show = [&data](TableSeat* seat) {
    if (!seat || seat->userID() != data.iuserid() || data.iuserid() <= 0) return;
    seat->SetChipsCount(data.stuserchips().ilongvalue());
    seat->UpdateBaseInfo(data.szuserhead(), data.szusername(), data.iachievementid(), data.iuserviplevel());
  };
  for (const Ref<TableSeat>& seat : players) show(seat.get());
  show(zhuangplayer.get());
  if (desk_.IsSeated(data.iuserid())) desk_.Seat(data.iuserid(), data.stuserchips().ilongvalue());
  if (data.iuserid() != desk_.me()) return;
  serverFigure_ = true;
  desk_.SetMine(data.stuserchips().ilongvalue());
  ShowMine(desk_.Mine());
}

// The room

void BankerTable::OnRoom(const banker::RoomData& room) {
  JoinAnswered();
  // The snapshot's figures are the server's: a round not yet settled is over.
  unsettled_.reset();
  steps_.NewRound();
  ResetDesk();
  betting_ = room.betting;
  multiple_ = room.multiple;
  // The snapshot says who sits where: each player once, whoever sat before the connection went down.
  ClearSeats();
  desk_.SetMine(room.chips);
  for (const banker::SeatRecord& record : room.seats) {
    if (record.player != 0 && setup_.layout.bankerSeat >= 0 && record.seat == setup_.layout.bankerSeat)
      OnSeat(record);
  }
  for (const banker::SeatRecord& record :
       banker::SeatsOf(room.seats, setup_.layout.firstSeat, setup_.layout.lastSeat)) {
    if (record.player != 0) OnSeat(record);
  }
  ShowMine(desk_.Mine());
  EnableRepeat(betting_);
  if (tick_State)
    tick_State->setStateTime(betting_ ? setup_.bettingBadge : setup_.settlingBadge, room.secondsLeft);
  if (!betting_) {
    Flash(tip_overing);
    ShowHands(room.hands);
    return ShowFigures();
  }
  for (int slot = 0; slot < setup_.layout.areas; ++slot) {
    const int area = setup_.layout.firstArea + slot;
    const banker::Hand* entry = EntryOf(room.hands, area);
    if (!entry) continue;
    const int64_t total = entry->bets;
    const int64_t own =
        static_cast<size_t>(slot) < room.ownBets.size()
            ? std::clamp<int64_t>(room.ownBets[static_cast<size_t>(slot)], 0, std::max<int64_t>(total, 0))
            : 0;
    int seed = 0;
    const auto lay = [&](int64_t amount, int player) {
      std::vector<int64_t> laid;
      for (const int chip : banker::LayOut(amount, roomChips_)) {
        seed_ = seed++ % setup_.layout.scatter.seeds;
        FlyOut({.area = area, .amount = chip, .player = player}, -1, false);
        laid.push_back(chip);
      }
      return laid;
    };
    if (setup_.countSnapshotOwn && own > 0) {
      lay(total - own, 0);
      desk_.RestoreOwn(area, lay(own, desk_.me()));
    } else {
      lay(total, 0);
      if (static_cast<size_t>(slot) < room.ownBets.size())
        desk_.ShowOwn(area, room.ownBets[static_cast<size_t>(slot)]);
    }
    desk_.ShowTotal(area, total);  // the whole total, a remainder below the cheapest chip included
  }
  ShowFigures();
}

void BankerTable::OnJoinRefused() {
  StopJoining();
  LeaveTable();
}

void BankerTable::OnLeft(int player) {
  if (!roomPlayers_.erase(player)) Log::Error("UpdateRoomPlayer del error, iPlayerID:{}", player);
  bool seated = false;
  for (const Ref<TableSeat>& seat : players) {
    if (!seat || seat->userID() != player) continue;
    seat->ClearUserInfo();
    seated = true;
    break;
  }
  if (!seated && standing) standing->watchNum -= 1;
  if (IsBanker(player)) UnseatBanker();
  desk_.Unseat(player);
  if (player != desk_.me()) return;
  UIManager::Ins().ShowAlert(LanUtil::getValue(kOwnLeft));
  StopJoining();
  steps_.NewRound();
  steps_.Do(setup_.times.ownLeft, [this] { LeaveTable(); });
}

// Seats

TableSeat* BankerTable::GetPlayerInfo(int player) const {
  if (player <= 0) return nullptr;
  if (zhuangplayer && zhuangplayer->userID() == player) return zhuangplayer.get();
  for (const Ref<TableSeat>& seat : players) {
    if (seat && seat->userID() == player) return seat.get();
  }
  return nullptr;
}

Vec3 BankerTable::GetSeatPosByID(int player) const {
  if (player > 0) {
    for (const Ref<TableSeat>& seat : players) {
      if (seat && seat->userID() == player)
        return TablePoint(seat->object()) + Vec3(TableSeat::kChipPoint, 0);
    }
  }
  return StandingPoint();
}

bool BankerTable::IsBanker(int player) const {
  return player > 0 && zhuangplayer && zhuangplayer->userID() == player;
}

void BankerTable::ClearSeats() {
  for (const Ref<TableSeat>& seat : players) {
    if (!seat) continue;
    desk_.Unseat(seat->userID());
    seat->ClearUserInfo();
  }
  if (zhuangplayer && zhuangplayer->userID() != 0) {
    desk_.Unseat(zhuangplayer->userID());
    zhuangplayer->ClearZhuangInfo();
  }
  roomPlayers_.clear();
}

void BankerTable::Seat(TableSeat& seat, banker::SeatRecord record) {
  if (record.player == desk_.me() && record.chips != desk_.Mine()) record.chips = desk_.Mine();
  seat.setPlayerInfo(record);
  desk_.Seat(record.player, record.chips);
}

void BankerTable::OnSeat(const banker::SeatRecord& record) {
  if (record.player == 0) return;
  if (setup_.layout.bankerSeat >= 0 && record.seat == setup_.layout.bankerSeat) {
    if (banker::BankerNewsOf(record) == banker::BankerNews::NewBanker) {
      SeatBanker(record);
    } else if (record.player == desk_.me()) {
      // Only the queue took the player.
      AskQueue();
      return UIManager::Ins().ShowAlert(LanUtil::getValue(kQueued));
    }
    roomPlayers_[record.player] = record;
    return;
  }
  roomPlayers_[record.player] = record;
  // A player who moves leaves his old seat first.
  for (const Ref<TableSeat>& seat : players) {
    if (seat && seat->userID() == record.player && seat->seatIndex != record.seat) seat->ClearUserInfo();
  }
  for (const Ref<TableSeat>& seat : players) {
    if (!seat || seat->seatIndex != record.seat) continue;
    if (seat->userID() != 0 && seat->userID() != record.player) break;
    return Seat(*seat, record);
  }
  if (standing) standing->watchNum += 1;
}

void BankerTable::SeatBanker(const banker::SeatRecord& record) {
  if (!zhuangplayer) return;
  for (const Ref<TableSeat>& seat : players) {
    if (seat && seat->userID() == record.player) seat->ClearUserInfo();
  }
  if (zhuangplayer->userID() != 0 && zhuangplayer->userID() != record.player)
    desk_.Unseat(zhuangplayer->userID());
  Seat(*zhuangplayer, record);
  // The record counts the rounds banked so far; each round's start adds the one that begins.
  bankerRound_ = std::max(0, record.bankerRounds);
  if (record.bankerRoundsMost > 0) bankerRoundsMost_ = record.bankerRoundsMost;
  zhuangplayer->SetZhuangProgress(std::max(1, bankerRound_), bankerRoundsMost_);
  if (standing) standing->watchNum -= 1;
  OnBankerChanged();
}

void BankerTable::UnseatBanker() {
  if (!zhuangplayer) return;
  desk_.Unseat(zhuangplayer->userID());
  zhuangplayer->ClearZhuangInfo();
  if (standing) standing->watchNum += 1;
  OnBankerChanged();
}

void BankerTable::OnStandUp(int seat, int code) {
  if (setup_.layout.bankerSeat >= 0 && seat == setup_.layout.bankerSeat) {
    if (code == kStillBanker) return UIManager::Ins().ShowAlert(LanUtil::getValue(kStillBanker));
    if (code == kOutOfQueue) {
      UIManager::Ins().ShowAlert(LanUtil::getValue(kOutOfQueue));
      return AskQueue();
    }
    if (IsBanker(desk_.me())) UIManager::Ins().ShowAlert(LanUtil::getValue(code));
    return UnseatBanker();
  }
  for (const Ref<TableSeat>& widget : players) {
    if (!widget || widget->seatIndex != seat) continue;
    desk_.Unseat(widget->userID());
    widget->ClearUserInfo();
  }
}

void BankerTable::SitDownHandler(TableSeat& seat) {
  if (seat.userID() != 0) {
    if (!setup_.seatCards) return;
    globals().current_playersID = seat.userID();
    return UIManager::Ins().Show("PlayerInfo");
  }
  if (GetPlayerInfo(desk_.me()) || seat.seatIndex == setup_.layout.bankerSeat) return;
  SendSit(seat.seatIndex);
}

void BankerTable::OnStanding(const std::vector<banker::SeatRecord>& players) {
  std::vector<StandingPlayer> shown;
  for (const banker::SeatRecord& player : players) shown.push_back({player.name, player.face, player.chips});
  if (standing) standing->Show(shown);
}

void BankerTable::CloseUnSit() {
  if (standing) standing->CloseUnSit();
}

void BankerTable::chatHandler() { LuaMgr::LuaShowUI("chatWorld"); }

// The screen is shared without its share button, then the table's own share follows.
void BankerTable::shareHandler() {
  ShareWithout(*this, {ShareBtn}, [] { UIManager::Ins().Show("ShareBaccarat"); });
}

void BankerTable::moneyHandler() { UIManager::Ins().Show("BankWindow"); }

void BankerTable::OnChat(int player, const std::string& text) {
  if (TableSeat* seat = GetPlayerInfo(player)) return seat->SaySomeThing(text);
  if (!chatItem) return;
  chatItem->object().SetActive(true);
  chatItem->Show(text);
}

// A round

void BankerTable::OnStart(int seconds) {
  BeginRound();
  OpenBetting(static_cast<float>(seconds));
}

void BankerTable::BeginRound() {
  FinishRound();
  steps_.NewRound();
  ResetDesk();
  serverFigure_ = false;
  // A player banker counts his rounds.
  if (zhuangplayer && zhuangplayer->userID() != 0) {
    bankerRound_ += 1;
    zhuangplayer->SetZhuangProgress(bankerRound_, bankerRoundsMost_);
  }
  OnRoundStarted();
}

void BankerTable::OpenBetting(float seconds) {
  betting_ = true;
  EnableRepeat(true);
  if (tick_State) tick_State->setStateTime(setup_.bettingBadge, seconds);
  Tell(kStartTalk);
  if (tip_overing) tip_overing->SetActive(false);
  Flash(tip_Start);
  // The stop banner flashes a second before betting closes.
  if (tip_Stop) tip_Stop->SetActive(false);
  steps_.Do(std::max(0.0f, seconds - 1), [this] { Flash(tip_Stop); });
  AudioManager::Ins().play("voice_kaishixiazhu");
}

void BankerTable::ResetDesk() {
  desk_.Reset();
  chips_.ClearConfirmed([this](TableChip& chip) { Free(chip); });
  chips_.ClearWaiting([this](TableChip& chip) { Free(chip); });
  ClearHands();
  closeBalanceHandler();
  for (const Ref<Object>& glow : areaWins) {
    if (glow) glow->SetActive(false);
  }
  for (const Ref<Label>& label : txt_chipStateList) {
    if (label) label->SetText("");
  }
  ShowFigures();
}

// Betting

void BankerTable::PickChip(int index) {
  if (index < 0 || index >= std::ssize(roomChips_)) return;
  picked_ = index;
  if (index < std::ssize(fixChips) && fixChips[static_cast<size_t>(index)]) {
    // The chip sounds and keeps itself as the room's choice.
    if (auto* chip = fixChips[static_cast<size_t>(index)]->GetComponent<hall::Chips>()) chip->SelectChips();
  }
  if (chipGlow && index < std::ssize(fixChips) && fixChips[static_cast<size_t>(index)])
    chipGlow->SetLocalPosition(fixChips[static_cast<size_t>(index)]->localPosition());
}

void BankerTable::PlaceBet(int area) {
  if (picked_ >= std::ssize(roomChips_)) return;
  const int64_t amount = roomChips_[static_cast<size_t>(picked_)];
  const auto refusal =
      banker::CheckBet(betting_, desk_.round(), desk_.Limits(AreaLimit(area), multiple_), area, amount);
  if (refusal == banker::Refusal::Closed) return Log::Error("you can not chips in at this moment!");
  if (refusal == banker::Refusal::TooPoor)
    return UIManager::Ins().ShowAlert(LanUtil::getValue(setup_.texts.tooPoor));
  if (refusal == banker::Refusal::OverMultiple)
    return UIManager::Ins().ShowAlert(
        LanUtil::getValue(setup_.texts.overMultiple, std::to_string(multiple_)));
  if (refusal == banker::Refusal::OverLimit)
    return UIManager::Ins().ShowAlert(LanUtil::getValue(setup_.texts.overLimit));
  const banker::Bet bet{.area = area, .amount = amount, .player = desk_.me()};
  SendBets({bet}, false);
  FlyOut(bet, 0, true);
}

void BankerTable::Repeat() {
  const auto refusal =
      banker::CheckRepeat(betting_, desk_.last(), desk_.round(), desk_.Limits(areaLimit_, multiple_));
  if (refusal == banker::Refusal::Closed)
    return Log::Error("you can not repeat or double chips in at this moment!");
  if (refusal == banker::Refusal::NothingToRepeat)
    return UIManager::Ins().ShowAlert(LanUtil::getValue(setup_.texts.nothingToRepeat));
  if (setup_.rowLimitBoundsRepeat && desk_.last().Total() > areaLimit_)
    return UIManager::Ins().ShowAlert(LanUtil::getValue(setup_.texts.overLimit));
  EnableRepeat(false);
  if (refusal == banker::Refusal::TooPoor)
    return UIManager::Ins().ShowAlert(LanUtil::getValue(setup_.texts.tooPoor));
  if (refusal == banker::Refusal::OverMultiple)
    return UIManager::Ins().ShowAlert(
        LanUtil::getValue(setup_.texts.overMultiple, std::to_string(multiple_)));
  SendBets({{.area = -1, .amount = -1, .player = 0}}, false);
  std::vector<Bet> totals;
  for (const auto& [area, amounts] : desk_.last().areas()) {
    int64_t sum = 0;
    for (size_t i = 0; i < amounts.size(); ++i) {
      FlyOut({.area = area, .amount = amounts[i], .player = desk_.me()},
             banker::StartDelay(static_cast<int>(i), static_cast<int>(amounts.size())), true);
      sum += amounts[i];
    }
    totals.push_back({.area = area, .amount = sum, .player = desk_.me()});
  }
  SendBets(totals, true);
}

// One reply is the own bet's answer and another player's bet.
void BankerTable::OnBetReply(const banker::BetReply& reply) {
  if (reply.bets.empty()) return;
  const Bet& first = reply.bets.front();
  const bool mine = first.player == desk_.me();
  if (reply.code != kResultSuccess) {
    if (!mine) return;
    // The banker's short cover leaves a repeat that was refused so.
    if (reply.code != setup_.texts.bankerShort) EnableRepeat(betting_);
    if (reply.Withdrawal()) return Log::Error("cancel chips failed !!!");
    for (const Bet& bet : reply.bets) {
      if (reply.repeat) {
        // A refused repeat takes back every chip that it flew.
        for (const auto& [area, amounts] : desk_.last().areas()) {
          if (area != bet.area) continue;
          for (const int64_t amount : amounts)
            chips_.Refuse(area, desk_.me(), amount, [this](TableChip& c) { Free(c); });
        }
      } else {
        chips_.Refuse(bet.area, desk_.me(), bet.amount, [this](TableChip& chip) { Free(chip); });
      }
    }
    return;
  }
  if (reply.Withdrawal()) {
    FlyHome(first.player);
    if (mine) desk_.ForgetOwnBets();
    ShowSeatChips(first.player);
    return ShowFigures();
  }
  if (mine) {
    const auto confirm = [this](const Bet& bet) {
      desk_.Confirm(bet);
      chips_.Confirm(bet.area, bet.amount);
    };
    if (reply.repeat) {
      for (const auto& [area, amounts] : desk_.last().areas()) {
        for (const int64_t amount : amounts)
          confirm({.area = area, .amount = amount, .player = first.player});
      }
    } else {
      for (const Bet& bet : reply.bets) confirm(bet);
    }
    ShowMine(desk_.Mine());
    ShowSeatChips(desk_.me());
    return ShowFigures();
  }
  if (!reply.repeat) {
    for (size_t i = 0; i < reply.bets.size(); ++i)
      FlyOut(reply.bets[i], banker::StartDelay(static_cast<int>(i), std::ssize(reply.bets)), false);
  } else {
    for (const Bet& bet : reply.bets) {
      std::vector<Bet> breakdown;
      for (const int chip : banker::RepeatChips(bet.amount, roomChips_))
        breakdown.push_back({.area = bet.area, .amount = chip, .player = bet.player});
      for (const auto& [chip, delay] : RepeatFlights(breakdown)) FlyOut(chip, delay, false);
    }
  }
  for (const Bet& bet : reply.bets) {
    desk_.Confirm(bet);
    ShowSeatChips(bet.player);
  }
  ShowFigures();
}

std::vector<std::pair<Bet, float>> BankerTable::RepeatFlights(const std::vector<Bet>& breakdown) {
  std::vector<std::pair<Bet, float>> flights;
  for (size_t i = 0; i < breakdown.size(); ++i)
    flights.emplace_back(breakdown[i], banker::StartDelay(static_cast<int>(i), std::ssize(breakdown)));
  return flights;
}

void BankerTable::ShowSeatChips(int player) {
  TableSeat* seat = GetPlayerInfo(player);
  const std::optional<int64_t> chips = desk_.SeatChips(player);
  if (seat && chips) seat->SetChipsCount(*chips);
}

// Chips

// Where an object of the window lies among the chips, whatever its parents and anchors.
Vec3 BankerTable::TablePoint(const Object& object) const {
  if (!flychip_parent) return object.localPosition();
  const Vec3 point = flychip_parent->InverseTransformPoint(object.position());
  return Vec3(point.x, point.y, 0);
}

Vec3 BankerTable::AreaPoint(int area) const {
  const int slot = setup_.Slot(area);
  if (slot < 0 || slot >= std::ssize(xiazhuBtnList) || !xiazhuBtnList[static_cast<size_t>(slot)])
    return Vec3(0);
  // Where the area's chips land: its part "ChipsAt" when it has one, else its middle.
  const Object& felt = *xiazhuBtnList[static_cast<size_t>(slot)];
  const Object* landing = felt.Find("ChipsAt");
  return TablePoint(landing ? *landing : felt);
}

std::optional<Vec3> BankerTable::PickerPoint(int64_t price) const {
  for (size_t i = 0; i < fixChips.size() && i < roomChips_.size(); ++i) {
    if (roomChips_[i] == price && fixChips[i]) return TablePoint(*fixChips[i]);
  }
  return std::nullopt;
}

Vec3 BankerTable::DealerPoint() const {
  return dealer ? TablePoint(*dealer) : Vec3(setup_.layout.collect, 0);
}

// A chip onto its area: from the picker for the player's own, from the dealer for the banker's payout, else
// from the standing players. A negative delay lays it there at once.
void BankerTable::FlyOut(const Bet& bet, float delay, bool needConfirm) {
  Object* object = flyPrototype_ ? AGameFxMgr::Spawn(flyPrototype_, flychip_parent) : nullptr;
  FlyChips* chip = object ? object->GetComponent<FlyChips>() : nullptr;
  if (!chip) return;
  object->ResetTransform();
  chip->SetChipsInfo(bet.amount, bet.area, bet.player);
  const Vec3 landing = AreaPoint(bet.area) + Vec3(banker::LandingOffset(setup_.layout.scatter, seed_), 0);
  seed_ = banker::NextSeed(setup_.layout.scatter, seed_);
  Vec3 start = GetSeatPosByID(bet.player);
  if (bet.player == desk_.me())
    start = PickerPoint(bet.amount).value_or(landing);  // a value no button has shows up where it lands
  else if (bet.player == setup_.layout.dealerOwner && dealer)
    start = DealerPoint();
  PositionTween& flight = chip->Tpos();
  flight.from = delay < 0 ? landing : start;
  flight.to = landing;
  flight.delay = std::max(0.0f, delay);
  flight.ClearOnFinished();
  flight.ResetToBeginning();
  flight.SetEnabled(true);
  flight.PlayForward();
  // Each chip lands at a tilt of its own; one laid at once lies so at once.
  const float tilt = static_cast<float>(The<Random>().Range(-kTilt, kTilt));
  if (delay < 0) {
    object->SetLocalEulerAngles(Vec3(0, 0, tilt));
  } else {
    RotationTween& turn = chip->Trot();
    turn.from = Vec3(0);
    turn.to = Vec3(0, 0, tilt);
    turn.delay = delay;
    turn.ResetToBeginning();
    turn.SetEnabled(true);
    turn.PlayForward();
    // A square chip glitters once it has set off; every chip sounds as it sets off.
    StartRoutine(chip->ShowFangzhuanFX(delay + 0.2f));
    steps_.Do(delay, [audio = setup_.sounds.chipOut ? std::string(setup_.sounds.chipOut) : chip->chipsAudio] {
      AudioManager::Ins().play(audio);
    });
  }
  chipSlots_.push_back({chip});
  chips_.Save(bet.area, chipSlots_.back(), needConfirm);
}

void BankerTable::Free(TableChip& chip) {
  if (chip.chip) AGameFxMgr::Despawn(&chip.chip->object());
  chipSlots_.remove_if([&chip](const TableChip& slot) { return &slot == &chip; });
}

// A withdrawal: the player's chips go home and are given back.
void BankerTable::FlyHome(int player) {
  for (const auto& [area, list] : chips_.lying()) {
    const int count = static_cast<int>(list.size());
    for (int i = 0; i < count; ++i) {
      TableChip* slot = list[static_cast<size_t>(i)];
      FlyChips* chip = slot->chip;
      if (!chip || chip->userId != player || chip->isFlying) continue;
      chip->isFlying = chip->recovered = true;
      PositionTween& flight = chip->Tpos();
      flight.from = chip->curPos();
      flight.to = player == desk_.me() ? Vec3(setup_.layout.ownHome, 0) : GetSeatPosByID(player);
      flight.delay = banker::StartDelay(i, count);
      flight.SetOnFinished(*this, [this, area, slot] {
        chips_.Remove(area, *slot);
        Free(*slot);
      });
      flight.ResetToBeginning();
      flight.SetEnabled(true);
      flight.PlayForward();
      desk_.Move({.area = area, .amount = chip->curPrice(), .player = player}, false);
    }
  }
}

// The result

void BankerTable::OnResult(const banker::RoundResult& result) {
  CloseBetting();
  unsettled_ = result;
  Tell(kStopTalk);
  AudioManager::Ins().play("voice_tingzhixiazhu");
  if (tick_State) tick_State->setStateTime(setup_.settlingBadge, setup_.times.settling);
  OpenHands(result.hands);
  steps_.Do(setup_.times.collect, [this, result] { SettleChips(result); });
  steps_.Do(setup_.times.balance, [this, result] { ShowBalance(result); });
  OnRoundResult();
}

void BankerTable::CloseBetting() {
  FinishRound();
  steps_.NewRound();
  betting_ = false;
  desk_.CloseRound();
  seatsSettled_ = false;
  // The server's own figure after the round is what the balance ends on; until it comes, the table's sum.
  serverFigure_ = false;
  PublicProxy::Ins().sendShortDataReq();
}

void BankerTable::FinishRound() {
  if (!unsettled_) return;
  const banker::RoundResult result = std::move(*unsettled_);
  unsettled_.reset();
  if (!seatsSettled_) SettleSeats(result);
  const auto [staked, net] = OwnOutcome(result);
  SettleMine(staked, net);
}

// A chip on its last flight, from where it lies; its flight's end hands it back to the pool.
void BankerTable::FlyAway(TableChip* tableChip, int area, Vec3 to, float delay, bool sound) {
  FlyChips* chip = tableChip->chip;
  if (!chip || chip->recovered) return;
  chip->recovered = true;
  PositionTween& flight = chip->Tpos();
  flight.from = chip->curPos();
  flight.to = to;
  flight.delay = delay;
  flight.SetOnFinished(*this, [this, area, tableChip] {
    chips_.Remove(area, *tableChip);
    Free(*tableChip);
  });
  flight.ResetToBeginning();
  flight.SetEnabled(true);
  flight.PlayForward();
  if (sound) steps_.Do(delay, [audio = chip->chipsAudio] { AudioManager::Ins().play(audio); });
}

// The losing areas' chips go to the dealer, who then pays the winning areas; the seats move by their stakes
// and their net results.
void BankerTable::SettleChips(const banker::RoundResult& result) {
  chips_.ClearWaiting([this](TableChip& chip) { Free(chip); });
  std::vector<int> won, lost;
  for (int area = setup_.layout.firstArea; area <= setup_.LastArea(); ++area) {
    const banker::Hand* entry = EntryOf(result.hands, area);
    if (entry && entry->net > 0) won.push_back(area);
    if (entry && entry->net < 0) lost.push_back(area);
    // An area that neither won nor lost gives its stakes back: its chips go home.
    if (entry && entry->net == 0) ReturnStakes(area);
  }
  for (const int area : won) {
    const size_t slot = static_cast<size_t>(setup_.Slot(area));
    if (slot < areaWins.size() && areaWins[slot]) areaWins[slot]->SetActive(true);
  }
  if (!seatsSettled_) SettleSeats(result);
  float longest = 0;
  for (const int area : lost) {
    const Chips::List lying = chips_.LyingOn(area);
    const int count = static_cast<int>(lying.size());
    for (int i = 0; i < count; ++i) {
      const float delay = banker::StartDelay(i, count) / 5;
      longest = std::max(longest, delay);
      FlyAway(lying[static_cast<size_t>(i)], area, DealerPoint(), delay, i % 5 == 0);
    }
  }
  if (lost.empty()) return PayAreas(result, won);
  steps_.Do(longest, [this, result, won] { PayAreas(result, won); });
}

void BankerTable::ReturnStakes(int area) {
  const Chips::List lying = chips_.LyingOn(area);
  const int count = static_cast<int>(lying.size());
  for (int i = 0; i < count; ++i) {
    TableChip* chip = lying[static_cast<size_t>(i)];
    const int owner = chip->Owner();
    const Vec3 home = owner == desk_.me() ? Vec3(setup_.layout.ownHome, 0) : GetSeatPosByID(owner);
    FlyAway(chip, area, home, banker::StartDelay(i, count), i % 5 == 0);
  }
}

// The seated players' chips move by their stakes and net results; the winners' rise from their seats.
void BankerTable::SettleSeats(const banker::RoundResult& result) {
  seatsSettled_ = true;
  for (const banker::SeatResult& seat : result.seats) {
    if (seat.player <= 0 || seat.player == desk_.me()) continue;
    int64_t net = 0;
    for (const int64_t area : seat.net) net = banker::Added(net, area);
    desk_.SettleSeat(seat.player, net);
    ShowSeatChips(seat.player);
    if (TableSeat* widget = GetPlayerInfo(seat.player); widget && net > 0) widget->ShowFlyText(net);
  }
}

// The dealer lays a handful of chips on each winning area, and each area shows the player's own result.
void BankerTable::PayAreas(const banker::RoundResult& result, const std::vector<int>& won) {
  float longest = 0;
  Random& random = The<Random>();
  for (const int area : won) {
    const int count = random.Range(kFewestPaid, kMostPaid + 1);
    longest = std::max(longest, banker::SpreadTime(count));
    if (desk_.AreaTotal(area) <= 0 || roomChips_.empty()) continue;
    for (int i = 0; i < count; ++i) {
      const int chip = roomChips_[static_cast<size_t>(random.Range(0, static_cast<int>(roomChips_.size())))];
      FlyOut({.area = area, .amount = chip, .player = setup_.layout.dealerOwner},
             banker::StartDelay(i, count), false);
    }
  }
  for (int slot = 0; slot < setup_.layout.areas && slot < std::ssize(txt_chipStateList); ++slot) {
    Label* label = txt_chipStateList[static_cast<size_t>(slot)].get();
    if (!label || slot >= std::ssize(result.ownNet)) continue;
    const int64_t own = result.ownNet[static_cast<size_t>(slot)];
    label->SetOutlineWidth(own == 0 ? 2 : 0);
    if (own == 0) {
      label->SetText(LanUtil::getValue(kNoStake));
      label->SetColor(kUnChipColor);
      label->SetOutlineColor(kUnChipOutline);
      continue;
    }
    label->SetText((own > 0 ? "+" : "") + BaccaratUtil::FormatRealNums(own));
    label->SetColor(own > 0 ? kWinColor : kLoseColor);
  }
  steps_.Do(longest + 0.2f, [this, result, won] { PayWinners(result, won); });
}

// Each winning area's chips go to its seated winners, the rest to the players without a seat.
void BankerTable::PayWinners(const banker::RoundResult& result, const std::vector<int>& won) {
  for (const int area : won) {
    const size_t slot = static_cast<size_t>(setup_.Slot(area));
    std::vector<int> winners;
    for (const banker::SeatResult& seat : result.seats) {
      if (seat.player > 0 && slot < seat.net.size() && seat.net[slot] > 0) winners.push_back(seat.player);
    }
    const Chips::List lying = chips_.LyingOn(area);
    if (lying.empty()) Log::Error("RecieveFlyingChips error:{}", area);
    const int count = static_cast<int>(lying.size());
    for (int i = 0; i < count; ++i) {
      TableChip* chip = lying[static_cast<size_t>(i)];
      const int owner = chip->Owner();
      const bool winner = std::ranges::find(winners, owner) != winners.end();
      const float step = banker::StartDelay(1, count);
      if (winner) {
        const Vec3 home = owner == desk_.me() ? Vec3(setup_.layout.ownHome, 0) : GetSeatPosByID(owner);
        FlyAway(chip, area, home, step * static_cast<float>(i), true);
      } else if (winners.empty()) {
        FlyAway(chip, area, Vec3(setup_.layout.standing, 0), step * static_cast<float>(i / 5), i % 5 == 0);
      } else {
        FlyAway(chip, area, Vec3(setup_.layout.standing, 0), step / 5 * static_cast<float>(i), i % 5 == 0);
      }
    }
  }
}

void BankerTable::closeBalanceHandler() {
  for (const Ref<Object>& part : {BalanceWinFxObj, BalanceLossFxObj, OverBg}) {
    if (part) part->SetActive(false);
  }
}

void BankerTable::ShowBankerLine(const banker::RoundResult& result) {
  if (!zhuangOverItem) return;
  const int64_t net = result.bankerNet;
  const std::string text = (net <= 0 ? "-" : "+") + BaccaratUtil::FormatNumsShow(net < 0 ? -net : net);
  if (zhuangplayer && zhuangplayer->userID() != 0) {
    zhuangOverItem->UpdateListBaseInfo(zhuangplayer->playerData());
  } else {
    zhuangOverItem->ClearZhuangInfo();
  }
  zhuangOverItem->SetBalanceCount(text);
}

// Rows of {area, result, stake}, as far as the popup has rows; the others stay blank.
void BankerTable::ShowRows(const std::vector<std::array<int64_t, 3>>& rows, int64_t total) {
  for (size_t r = 0; r < txt_multi.size(); ++r) {
    const bool filled = r < rows.size();
    const auto set = [filled](const std::vector<Ref<Label>>& list, size_t i, const std::string& text) {
      if (i < list.size() && list[i]) list[i]->SetText(filled ? text : "");
    };
    const auto& row = filled ? rows[r] : std::array<int64_t, 3>{};
    if (r < titleImg.size() && titleImg[r]) {
      titleImg[r]->object().SetActive(filled);
      if (filled) titleImg[r]->SetSpriteName(fmt::format(kRowIcon, row[0]));
    }
    set(txt_myBalance, r, (row[1] > 0 ? "+" : "") + BaccaratUtil::FormatRealNums(row[1]));
    set(txt_BalanceChip, r, BaccaratUtil::FormatRealNums(row[2]));
    set(txt_multi, r, fmt::format("x{}", banker::ShownMultiple(row[1], row[2])));
  }
  if (txt_allOver) {
    txt_allOver->SetText((total > 0 ? "+" : "") + BaccaratUtil::FormatRealNums(total));
    txt_allOver->SetColor(total > 0 ? kWonTotal : Color{});
  }
  const bool won = total > 0;
  AudioManager::Ins().play(won ? setup_.sounds.won : setup_.sounds.lost);
  if (overBgImage) overBgImage->SetSpriteName(won ? kWonBalance : kLostBalance);
  if (BalanceWinFxObj) BalanceWinFxObj->SetActive(won);
  if (BalanceLossFxObj) BalanceLossFxObj->SetActive(!won);
}

std::pair<int64_t, int64_t> BankerTable::OwnOutcome(const banker::RoundResult& result) const {
  if (IsBanker(desk_.me())) return {0, result.bankerNet};
  int64_t net = 0, staked = 0;
  for (int slot = 0; slot < setup_.layout.areas; ++slot) {
    staked = banker::Added(staked, desk_.OwnOn(setup_.layout.firstArea + slot));
    if (slot < std::ssize(result.ownNet)) net = banker::Added(net, result.ownNet[static_cast<size_t>(slot)]);
  }
  return {staked, net};
}

void BankerTable::ShowBalance(const banker::RoundResult& result) {
  unsettled_.reset();
  const auto [staked, net] = OwnOutcome(result);
  SettleMine(staked, net);
  ShowRoundEnd(result, staked, net);
}

// The server's figure, once it has come, holds; until then the stakes come back with the net.
void BankerTable::SettleMine(int64_t staked, int64_t net) {
  if (!serverFigure_) desk_.SetMine(banker::Settled(desk_.Mine(), staked, net));
  ShowMine(desk_.Mine());
  ShowSeatChips(desk_.me());
}

void BankerTable::ShowRoundEnd(const banker::RoundResult& result, int64_t staked, int64_t net) {
  ShowBankerLine(result);
  std::vector<std::array<int64_t, 3>> rows;
  if (IsBanker(desk_.me())) {
    // The banker's side of each area that anybody bet on.
    for (int area = setup_.layout.firstArea; area <= setup_.LastArea(); ++area) {
      const banker::Hand* hand = EntryOf(result.hands, area);
      if (hand && hand->bets > 0) rows.push_back({area, -hand->net, hand->bets});
    }
    ShowRows(rows, net);
    if (net > 0 && zhuangplayer) zhuangplayer->ShowFlyText(net);
    if (OverBg) OverBg->SetActive(true);
    return;
  }
  for (int slot = 0; slot < setup_.layout.areas; ++slot) {
    const int64_t bet = desk_.OwnOn(setup_.layout.firstArea + slot);
    const int64_t own = slot < std::ssize(result.ownNet) ? result.ownNet[static_cast<size_t>(slot)] : 0;
    if (bet > 0) rows.push_back({setup_.layout.firstArea + slot, own, bet});
  }
  ShowRows(rows, net);
  if (TableSeat* seat = GetPlayerInfo(desk_.me()); seat && staked + net > 0) seat->ShowFlyText(staked + net);
  if (OverBg) OverBg->SetActive(staked > 0);
}

// The hands

const banker::Hand* BankerTable::EntryOf(const std::vector<banker::Hand>& entries, int area) {
  return area >= 0 && area < std::ssize(entries) ? &entries[static_cast<size_t>(area)] : nullptr;
}

int64_t BankerTable::AreaLimit(int area) const {
  const auto own = areaLimits_.find(area);
  if (own != areaLimits_.end()) return own->second;
  return setup_.rowLimitBoundsRepeat ? std::numeric_limits<int64_t>::max() : areaLimit_;
}

// Between rounds the hands lie nowhere: the next result deals them.
void BankerTable::ClearHands() {
  for (int hand = 0; hand < kHands; ++hand) {
    for (const Ref<Niu_Poker>& card : hands[static_cast<size_t>(hand)]) {
      if (!card) continue;
      card->SetPokerInfo(0);
      card->object().SetActive(false);
    }
    ShowBadge(hand, -1);
  }
}

void BankerTable::ShowHands(const std::vector<banker::Hand>& entries) {
  for (int hand = 0; hand < std::min<int>(kHands, std::ssize(entries)); ++hand) {
    ShowHand(hand, entries[static_cast<size_t>(hand)], true);
    ShowBadge(hand, entries[static_cast<size_t>(hand)].type);
  }
}

void BankerTable::OpenHands(const std::vector<banker::Hand>& entries) {
  for (int hand = 0; hand < std::min<int>(kHands, std::ssize(entries)); ++hand) {
    DealHand(hand);
    steps_.Do(setup_.times.firstTurn + setup_.times.turnStep * static_cast<float>(hand),
              [this, hand, cards = entries[static_cast<size_t>(hand)]] {
                OpenHand(hand, cards);
                ShowBadge(hand, cards.type);
              });
  }
}

void BankerTable::ShowHand(int hand, const banker::Hand& cards, bool turned) {
  const auto& row = hands[static_cast<size_t>(hand)];
  for (size_t i = 0; i < row.size(); ++i) {
    if (!row[i]) continue;
    Object& card = row[i]->object();
    StopTween<PositionTween>(card);
    StopTween<RotationTween>(card);
    card.SetActive(true);
    card.SetLocalPosition(CardSlot(hand, i));
    row[i]->SetPokerInfo(i < cards.cards.size() ? cards.cards[i] : 0);
    card.SetLocalEulerAngles(Vec3(0, turned ? 0 : 180, 0));
  }
}

Vec3 BankerTable::CardSlot(int hand, size_t card) const {
  const auto& slots = cardSlots_[static_cast<size_t>(hand)];
  return card < slots.size() ? slots[card] : Vec3(0);
}

// The hand's cards fly face down from the dealer to their places, one every 0.2 s, each in 0.4 s.
void BankerTable::DealHand(int hand) {
  ShowHand(hand, {}, false);
  const Vec3 deck = dealer ? dealer->position() : Vec3(0);
  const auto& row = hands[static_cast<size_t>(hand)];
  for (size_t i = 0; i < row.size(); ++i) {
    if (!row[i]) continue;
    Object& card = row[i]->object();
    const Vec3 from = card.parent() ? card.parent()->InverseTransformPoint(deck) : Vec3(0);
    PositionTween& flight = RestingTween<PositionTween>(card);
    flight.from = Vec3(from.x, from.y, 0);
    flight.to = CardSlot(hand, i);
    flight.duration = kDealSeconds;
    flight.delay = kDealStep * static_cast<float>(i);
    flight.ResetToBeginning();
    flight.SetEnabled(true);
    flight.PlayForward();
    steps_.Do(flight.delay, [] { AudioManager::Ins().play("effect_fapai"); });
  }
}

// The cards take their faces while still turned away, then turn one every 0.1 s, each in 0.2 s.
void BankerTable::OpenHand(int hand, const banker::Hand& cards) {
  const auto& row = hands[static_cast<size_t>(hand)];
  for (size_t i = 0; i < row.size(); ++i) {
    if (!row[i]) continue;
    Object& card = row[i]->object();
    card.SetActive(true);
    row[i]->SetPokerInfo(i < cards.cards.size() ? cards.cards[i] : 0);
    RotationTween& turn = RestingTween<RotationTween>(card);
    turn.from = Vec3(0, 180, 0);
    turn.to = Vec3(0);
    turn.duration = kTurnSeconds;
    turn.delay = kTurnCardStep * static_cast<float>(i);
    turn.ResetToBeginning();
    turn.SetEnabled(true);
    turn.PlayForward();
  }
}

void BankerTable::ShowBadge(int hand, int type) {
  const banker::HandBadge badge = banker::BadgeOf(type);
  const auto show = [](const Ref<Sprite>& sprite, const std::string& picture) {
    if (!sprite) return;
    sprite->object().SetActive(!picture.empty());
    if (!picture.empty()) sprite->SetSpriteName(picture);
  };
  show(badgeLeft[static_cast<size_t>(hand)], badge.left);
  show(badgeRight[static_cast<size_t>(hand)], badge.right);
  show(badgeCenter[static_cast<size_t>(hand)], badge.center);
  if (badge.shown) AudioManager::Ins().play(banker::HandVoice(type));
}

// Figures

void BankerTable::ShowFigures() {
  for (int slot = 0; slot < setup_.layout.areas; ++slot) {
    const int area = setup_.layout.firstArea + slot;
    const size_t i = static_cast<size_t>(slot);
    if (i < txt_xiazhuList.size() && txt_xiazhuList[i]) {
      const int64_t total = desk_.AreaTotal(area);
      txt_xiazhuList[i]->SetText(total > 0 ? BaccaratUtil::FormatNumsShow(total) : "");
    }
    if (i < txt_myBettingList.size() && txt_myBettingList[i]) {
      const int64_t own = desk_.OwnOn(area);
      txt_myBettingList[i]->object().SetActive(own > 0);
      txt_myBettingList[i]->SetText(BaccaratUtil::FormatNumsShow(own));
    }
  }
}

void BankerTable::AddPoolWin(int64_t chips) {
  if (serverFigure_) return;
  desk_.SetMine(banker::Added(desk_.Mine(), chips));
  ShowMine(desk_.Mine());
  ShowSeatChips(desk_.me());
}

void BankerTable::ShowMine(int64_t chips) {
  AccountUtil::SetPlayerChips(chips);
  if (txt_myChip) txt_myChip->SetText(BaccaratUtil::FormatNumsWithComma(chips));
}

// The repeat button stays in view; it greys while a repeat cannot be asked.
void BankerTable::EnableRepeat(bool enabled) {
  if (!chipAgain) return;
  if (auto* button = chipAgain->GetComponent<Button>()) return button->SetInteractable(enabled);
  chipAgain->SetActive(enabled);
}

void BankerTable::Tell(int textId) {
  if (Dealer* figure = dealer ? dealer->GetComponent<Dealer>() : nullptr) return figure->DealerTalk(textId);
  if (tip) tip->SetText(LanUtil::getValue(textId));
}

// A banner fades in and out once, in 1.2 s.
void BankerTable::Flash(Object* banner) {
  if (!banner) return;
  banner->SetActive(true);
  Channel::kAlpha.write(*banner, Vec4(0));
  Tween::Fade(*this, *banner, 1, 0.6f).Loops(2, LoopMode::Yoyo);
}

void BankerTable::Leave() {
  if (desk_.HasOwnBet()) return UIManager::Ins().ShowAlert(LanUtil::getValue(setup_.texts.leaveWithBet));
  StopJoining();
  SendExit();
  steps_.NewRound();
  steps_.Do(setup_.times.leave, [this] { LeaveTable(); });
}

void BankerTable::Describe(Type<BankerTable>& type) {
  using Self = BankerTable;
  type.Base<CardTable>()
      .FIELD(Self, xiazhuBtnList)
      .FIELD(Self, txt_xiazhuList)
      .FIELD(Self, txt_myBettingList)
      .FIELD(Self, txt_chipStateList)
      .FIELD(Self, txt_myChip)
      .FIELD(Self, limitNumShow)
      .FIELD(Self, tip)
      .FIELD(Self, fixChips)
      .FIELD(Self, chipGlow)
      .FIELD(Self, chipAgain)
      .FIELD(Self, btnBack)
      .FIELD(Self, btnSetting)
      .FIELD(Self, flychip_parent)
      .FIELD(Self, dealer)
      .FIELD(Self, tip_Start)
      .FIELD(Self, tip_Stop)
      .FIELD(Self, tip_overing)
      .FIELD(Self, ShareBtn)
      .FIELD(Self, btnShop)
      .FIELD(Self, standing)
      .FIELD(Self, tick_State)
      .FIELD(Self, hands)
      .FIELD(Self, badgeLeft)
      .FIELD(Self, badgeRight)
      .FIELD(Self, badgeCenter)
      .FIELD(Self, players)
      .FIELD(Self, zhuangplayer)
      .FIELD(Self, chatItem)
      .FIELD(Self, areaWins)
      .FIELD(Self, OverBg)
      .FIELD(Self, BalanceWinFxObj)
      .FIELD(Self, BalanceLossFxObj)
      .FIELD(Self, btn_CloseBalanceUI)
      .FIELD(Self, overBgImage)
      .FIELD(Self, zhuangOverItem)
      .FIELD(Self, titleImg)
      .FIELD(Self, txt_myBalance)
      .FIELD(Self, txt_BalanceChip)
      .FIELD(Self, txt_multi)
      .FIELD(Self, txt_allOver)
      .Method("Repeat", &Self::Repeat)
      .Method("Leave", &Self::Leave)
      .Method("reqUnsit", &Self::reqUnsit)
      .Method("CloseUnSit", &Self::CloseUnSit)
      .Method("chatHandler", &Self::chatHandler)
      .Method("shareHandler", &Self::shareHandler)
      .Method("moneyHandler", &Self::moneyHandler)
      .Method("closeBalanceHandler", &Self::closeBalanceHandler)
      .Computed("watchNum", [](Self& self) { return self.standing ? self.standing->watchNum : 0; })
      .Computed("betting", [](Self& self) { return self.betting_; });
}

}  // namespace hall

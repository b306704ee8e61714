#include "games/cards/common/banker/banker_table.h"

#include <algorithm>

#include "core/base/global_variable.h"
#include "core/base/offer.h"
#include "core/services/audio_manager.h"
#include "core/services/baccarat_util.h"
#include "engine/animation/tween_components.h"
#include "engine/base/log.h"
#include "engine/base/type.h"
#include "engine/input/pointer_listener.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "games/cards/common/banker/rules/chips.h"
#include "games/cards/common/banker/rules/flights.h"
#include "games/cards/common/banker/rules/results.h"
#include "lobby/data/account_util.h"
#include "resources/loaders/resources_load_manager.h"
#include "resources/tables/room_rows.pb.h"
#include "ui/chips/fly_chips.h"
#include "ui/effects/ui_fx.h"
#include "ui/language/lan_util.h"
#include "ui/table/niu_poker.h"
#include "ui/table/ticks.h"
#include "ui/windows/ui_manager.h"

namespace hall {
namespace {

using banker::Bet;

constexpr char kFlyChips[] = "Prefab/Chips/FlyChips";
constexpr char kBettingBadge[] = "image/niuniu/niuniu_bar_niudi3.png";
constexpr char kSettlingBadge[] = "image/niuniu/niuniu_bar_niudi2.png";
constexpr int kStartTalk = 32002, kStopTalk = 32003;
// The settlement's steps, from the result: the hands open, the losing areas go to the banker, the banker pays
// the winners, and the winners' chips go home.
constexpr float kFirstTurn = 1.2f, kTurnStep = 0.6f, kCollect = 4.2f, kHome = 6.2f, kBalance = 7.2f;

}  // namespace

int64_t TableChip::Price() const { return chip ? chip->curPrice() : 0; }
int TableChip::Area() const { return chip ? chip->chipsType : 0; }
int TableChip::Owner() const { return chip ? chip->userId : 0; }
bool TableChip::Returning() const { return chip && chip->recovered; }

BankerTable::BankerTable(const BankerSetup& setup, const CardTableSetup& card)
    : CardTable(card), setup_(setup), desk_(setup.firstArea, setup.areas) {}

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
    const int area = setup_.firstArea + static_cast<int>(i);
    // An area takes its taps on its part "Tap", over its felt, when it has one.
    Object* tap = xiazhuBtnList[i] ? xiazhuBtnList[i]->Find("Tap") : nullptr;
    OnTap(*this, tap ? tap : xiazhuBtnList[i].get(), [this, area] { PlaceBet(area); });
  }
  // A chip button takes its taps on its picture.
  for (size_t i = 0; i < fixChips.size(); ++i) {
    Object* icon = fixChips[i] ? fixChips[i]->Find("Icon") : nullptr;
    OnTap(*this, icon ? icon : fixChips[i].get(), [this, i] { PickChip(static_cast<int>(i)); });
  }
  OnTap(*this, chipAgain, [this] { Repeat(); });
  OnTap(*this, btnBack, [this] { Leave(); });
  OnTap(*this, btnSetting, [] { UIManager::Ins().Show("SystemSetting"); });
  desk_.SetMe(AccountUtil::UserID());
  PickChip(0);
  ResetDesk();
}

void BankerTable::OnStart() { RequestJoinGame(); }

void BankerTable::Hide(bool isDestroy, const Action& callBack) {
  steps_.NewRound();
  CardTable::Hide(isDestroy, callBack);
}

void BankerTable::ShowUserData(const pb::CGameShortDataRes&) {
  serverFigure_ = true;
  ShowMine(AccountUtil::PlayerChips());
}

// The room

void BankerTable::OnRoom(const banker::RoomData& room) {
  JoinAnswered();
  steps_.NewRound();
  ResetDesk();
  betting_ = room.betting;
  multiple_ = room.multiple;
  desk_.SetMine(room.chips);
  ShowMine(room.chips);
  if (tick_State) tick_State->setStateTime(betting_ ? kBettingBadge : kSettlingBadge, room.secondsLeft);
  if (!betting_) {
    for (int hand = 0; hand < std::min<int>(kHands, std::ssize(room.hands)); ++hand) {
      ShowHand(hand, room.hands[static_cast<size_t>(hand)], true);
      ShowBadge(hand, room.hands[static_cast<size_t>(hand)].type);
    }
    return ShowFigures();
  }
  for (int slot = 0; slot < setup_.areas; ++slot) {
    const int area = setup_.firstArea + slot;
    const size_t entry = static_cast<size_t>(slot + 1);
    if (entry >= room.hands.size()) break;
    const int64_t total = room.hands[entry].bets;
    int seed = 0;
    for (const int chip : banker::LayOut(total, roomChips_)) {
      seed_ = seed++ % setup_.scatter.seeds;
      FlyOut({.area = area, .amount = chip, .player = 0}, -1, false);
    }
    desk_.ShowTotal(area, total);  // the whole total, a remainder below the cheapest chip included
    if (static_cast<size_t>(slot) < room.ownBets.size())
      desk_.ShowOwn(area, room.ownBets[static_cast<size_t>(slot)]);
  }
  ShowFigures();
}

void BankerTable::OnJoinRefused() {
  StopJoining();
  LeaveTable();
}

void BankerTable::OnLeft(int player) {
  if (player == desk_.me()) LeaveTable();
  desk_.Unseat(player);
}

// A round

void BankerTable::OnStart(int seconds) {
  steps_.NewRound();
  ResetDesk();
  betting_ = true;
  serverFigure_ = false;
  if (chipAgain) chipAgain->SetActive(true);
  if (tick_State) tick_State->setStateTime(kBettingBadge, static_cast<float>(seconds));
  Tell(LanUtil::getValue(kStartTalk));
  AudioManager::Ins().play("voice_kaishixiazhu");
}

void BankerTable::ResetDesk() {
  desk_.Reset();
  chips_.ClearConfirmed([this](TableChip& chip) { Free(chip); });
  chips_.ClearWaiting([this](TableChip& chip) { Free(chip); });
  for (int hand = 0; hand < kHands; ++hand) {
    for (const Ref<Niu_Poker>& card : hands[static_cast<size_t>(hand)]) {
      if (card) card->SetPokerInfo(0);
    }
    ShowBadge(hand, -1);
  }
  if (balance) balance->SetActive(false);
  for (const Ref<Label>& label : txt_chipStateList) {
    if (label) label->SetText("");
  }
  ShowFigures();
}

// Betting

void BankerTable::PickChip(int index) {
  if (index < 0 || index >= std::ssize(roomChips_)) return;
  picked_ = index;
  if (chipGlow && index < std::ssize(fixChips) && fixChips[static_cast<size_t>(index)])
    chipGlow->SetLocalPosition(fixChips[static_cast<size_t>(index)]->localPosition());
}

void BankerTable::PlaceBet(int area) {
  if (picked_ >= std::ssize(roomChips_)) return;
  const int64_t amount = roomChips_[static_cast<size_t>(picked_)];
  const auto refusal =
      banker::CheckBet(betting_, desk_.round(), desk_.Limits(areaLimit_, multiple_), area, amount);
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
  if (chipAgain) chipAgain->SetActive(false);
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
    if (chipAgain) chipAgain->SetActive(betting_);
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
    return ShowFigures();
  }
  std::vector<Bet> flown;
  for (const Bet& bet : reply.bets) {
    if (!reply.repeat) {
      flown.push_back(bet);
      continue;
    }
    for (const int chip : banker::RepeatChips(bet.amount, roomChips_))
      flown.push_back({.area = bet.area, .amount = chip, .player = bet.player});
  }
  for (size_t i = 0; i < flown.size(); ++i)
    FlyOut(flown[i], banker::StartDelay(static_cast<int>(i), static_cast<int>(flown.size())), false);
  for (const Bet& bet : reply.bets) desk_.Confirm(bet);
  ShowFigures();
}

// Chips

Vec3 BankerTable::AreaPoint(int area) const {
  const int slot = setup_.Slot(area);
  if (slot < 0 || slot >= std::ssize(xiazhuBtnList) || !xiazhuBtnList[static_cast<size_t>(slot)])
    return Vec3(0);
  return xiazhuBtnList[static_cast<size_t>(slot)]->localPosition();
}

Vec3 BankerTable::PickerPoint(int64_t price) const {
  for (size_t i = 0; i < fixChips.size() && i < roomChips_.size(); ++i) {
    if (roomChips_[i] == price && fixChips[i]) return fixChips[i]->localPosition();
  }
  return Vec3(setup_.ownHome, 0);
}

// A chip onto its area: from the picker for the player's own, from the dealer for the banker's payout, else
// from the standing players. A negative delay lays it there at once.
void BankerTable::FlyOut(const Bet& bet, float delay, bool needConfirm) {
  Object* object = flyPrototype_ ? AGameFxMgr::Spawn(flyPrototype_, flychip_parent) : nullptr;
  FlyChips* chip = object ? object->GetComponent<FlyChips>() : nullptr;
  if (!chip) return;
  object->ResetTransform();
  chip->SetChipsInfo(bet.amount, bet.area, bet.player);
  const Vec3 landing = AreaPoint(bet.area) + Vec3(banker::LandingOffset(setup_.scatter, seed_), 0);
  seed_ = banker::NextSeed(setup_.scatter, seed_);
  Vec3 start = Vec3(setup_.standing, 0);
  if (bet.player == desk_.me())
    start = PickerPoint(bet.amount);
  else if (bet.player == setup_.dealerOwner && dealer)
    start = dealer->localPosition();
  PositionTween& flight = chip->Tpos();
  flight.from = delay < 0 ? landing : start;
  flight.to = landing;
  flight.delay = std::max(0.0f, delay);
  flight.ClearOnFinished();
  flight.ResetToBeginning();
  flight.SetEnabled(true);
  flight.PlayForward();
  if (delay >= 0) AudioManager::Ins().play(chip->chipsAudio);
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
      flight.to = Vec3(player == desk_.me() ? setup_.ownHome : setup_.standing, 0);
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
  steps_.NewRound();
  betting_ = false;
  desk_.CloseRound();
  Tell(LanUtil::getValue(kStopTalk));
  AudioManager::Ins().play("voice_tingzhixiazhu");
  if (tick_State) tick_State->setStateTime(kSettlingBadge, 12);
  for (int hand = 0; hand < std::min<int>(kHands, std::ssize(result.hands)); ++hand) {
    ShowHand(hand, {}, false);
    steps_.Do(kFirstTurn + kTurnStep * static_cast<float>(hand),
              [this, hand, cards = result.hands[static_cast<size_t>(hand)]] {
                ShowHand(hand, cards, true);
                ShowBadge(hand, cards.type);
              });
  }
  steps_.Do(kCollect, [this, result] { SettleChips(result); });
  steps_.Do(kBalance, [this, result] { ShowBalance(result); });
  serverFigure_ = false;
}

void BankerTable::SettleChips(const banker::RoundResult& result) {
  chips_.ClearWaiting([this](TableChip& chip) { Free(chip); });
  for (int slot = 0; slot < setup_.areas; ++slot) {
    const size_t entry = static_cast<size_t>(slot + 1);
    if (entry >= result.hands.size()) break;
    const int area = setup_.firstArea + slot;
    const banker::Hand& hand = result.hands[entry];
    const bool won = hand.net > 0;
    if (txt_chipStateList.size() > static_cast<size_t>(slot) &&
        txt_chipStateList[static_cast<size_t>(slot)]) {
      const int64_t own = slot < std::ssize(result.ownNet) ? result.ownNet[static_cast<size_t>(slot)] : 0;
      txt_chipStateList[static_cast<size_t>(slot)]->SetText(
          own == 0 ? "" : (own > 0 ? "+" : "") + BaccaratUtil::FormatNumsShow(own));
    }
    const Chips::List& lying = chips_.LyingOn(area);
    const int count = static_cast<int>(lying.size());
    for (int i = 0; i < count; ++i) {
      TableChip* tableChip = lying[static_cast<size_t>(i)];
      FlyChips* chip = tableChip->chip;
      if (!chip || chip->recovered) continue;
      chip->recovered = true;
      PositionTween& flight = chip->Tpos();
      flight.from = chip->curPos();
      Vec3 to = dealer ? dealer->localPosition() : Vec3(0);
      if (won) to = Vec3(chip->userId == desk_.me() ? setup_.ownHome : setup_.standing, 0);
      flight.to = to;
      flight.delay = banker::StartDelay(i, count) / (won ? 1.0f : 5.0f) + (won ? kHome - kCollect : 0);
      flight.SetOnFinished(*this, [this, area, tableChip] {
        chips_.Remove(area, *tableChip);
        Free(*tableChip);
      });
      flight.ResetToBeginning();
      flight.SetEnabled(true);
      flight.PlayForward();
    }
  }
}

void BankerTable::ShowBalance(const banker::RoundResult& result) {
  int64_t net = 0, staked = 0;
  for (int64_t area : result.ownNet) net += area;
  for (int slot = 0; slot < setup_.areas; ++slot) staked += desk_.OwnOn(setup_.firstArea + slot);
  AudioManager::Ins().play(net > 0 ? setup_.sounds.won : setup_.sounds.lost);
  // The server's figure, once it has come, holds; until then the stakes come back with the net.
  if (!serverFigure_) {
    desk_.SetMine(banker::Settled(desk_.Mine(), staked, net));
    ShowMine(desk_.Mine());
  }
  if (staked <= 0 || !balance) return;
  balance->SetActive(true);
  if (balanceTotal) balanceTotal->SetText((net > 0 ? "+" : "") + BaccaratUtil::FormatRealNums(net));
}

// The hands

void BankerTable::ShowHand(int hand, const banker::Hand& cards, bool turned) {
  const auto& row = hands[static_cast<size_t>(hand)];
  for (size_t i = 0; i < row.size(); ++i) {
    if (!row[i]) continue;
    row[i]->SetPokerInfo(i < cards.cards.size() ? cards.cards[i] : 0);
    row[i]->object().SetLocalEulerAngles(Vec3(0, turned ? 0 : 180, 0));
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
  for (int slot = 0; slot < setup_.areas; ++slot) {
    const int area = setup_.firstArea + slot;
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

void BankerTable::ShowMine(int64_t chips) {
  AccountUtil::SetPlayerChips(chips);
  if (txt_myChip) txt_myChip->SetText(BaccaratUtil::FormatNumsWithComma(chips));
}

void BankerTable::Tell(const std::string& text) {
  if (tip) tip->SetText(text);
}

void BankerTable::Leave() {
  if (desk_.HasOwnBet()) return UIManager::Ins().ShowAlert(LanUtil::getValue(setup_.texts.leaveWithBet));
  StopJoining();
  SendExit();
  steps_.NewRound();
  steps_.Do(0.6f, [this] { LeaveTable(); });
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
      .FIELD(Self, standing)
      .FIELD(Self, tick_State)
      .FIELD(Self, hands)
      .FIELD(Self, badgeLeft)
      .FIELD(Self, badgeRight)
      .FIELD(Self, badgeCenter)
      .FIELD(Self, balance)
      .FIELD(Self, balanceTotal)
      .Method("Repeat", &Self::Repeat)
      .Method("Leave", &Self::Leave);
}

}  // namespace hall

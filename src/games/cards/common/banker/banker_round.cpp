#include "games/cards/common/banker/banker_table.h"

#include <algorithm>
#include <utility>

#include "core/services/audio_manager.h"
#include "core/services/baccarat_util.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/widgets/label.h"
#include "games/cards/common/banker/rules/flights.h"
#include "games/cards/common/banker/rules/possible.h"
#include "games/cards/common/banker/table_seat.h"
#include "lobby/signin/public_proxy.h"
#include "ui/chips/fly_chips.h"
#include "ui/language/lan_util.h"
#include "ui/table/dealer.h"
#include "ui/table/ticks.h"

// A round's start and its timed settlement: betting opened and closed, the losing areas' chips to the dealer,
// his payout, the winners' chips home, and the figures that follow.

namespace hall {
namespace {

constexpr int kStartTalk = 32002, kStopTalk = 32003;
constexpr Color kWinColor = Color::Bytes(86, 237, 12), kLoseColor = Color::Bytes(53, 215, 255);
constexpr Color kUnChipColor = Color::Bytes(251, 205, 159), kUnChipOutline = Color::Bytes(54, 9, 3);
// The dealer pays each winning area with a handful of chips.
constexpr int kFewestPaid = 8, kMostPaid = 14;
constexpr int kNoStake = 70001;

}  // namespace

bool BankerTable::OnStart(int seconds) {
  if (StartTold()) {
    Log::Info("the round's start is told already");
    return false;
  }
  BeginRound();
  OpenBetting(static_cast<float>(seconds));
  return true;
}

void BankerTable::BeginRound() {
  FinishRound();
  // A figure held for a result that never came is the server's all the same.
  if (TakeHeldFigure()) {
    ShowMine(desk_.Mine());
    ShowSeatChips(desk_.me());
  }
  steps_.NewRound();
  ResetDesk();
  told_.Forget();
  told_.First(kStartTold);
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
  ExpectResultAt(seconds);
  if (setup_.sounds.bettingOpens) AudioManager::Ins().play(setup_.sounds.bettingOpens);
}

// A return finds the table's line as the cut left it: the tip line says that betting is open where it is;
// over a round that settles, whose close and hands came long before, the table says nothing, nor is the
// dealer's word of that moment left in his bubble.
void BankerTable::TellReturn() {
  if (betting_) {
    if (tip) tip->SetText(LanUtil::getValue(kStartTalk));
    return;
  }
  if (Dealer* figure = dealer ? dealer->GetComponent<Dealer>() : nullptr) figure->HideTalkContent();
  if (tip) tip->SetText("");
}

void BankerTable::ResetDesk() {
  desk_.Reset();
  // The last phase's countdown goes with the desk; the next phase shows its own.
  if (tick_State) {
    tick_State->closeTick();
    tick_State->object().SetActive(false);
  }
  chips_.ClearConfirmed([this](TableChip& chip) { Free(chip); });
  chips_.ClearWaiting([this](TableChip& chip) { Free(chip); });
  repeats_.Forget();
  withdrawals_.Forget();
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

bool BankerTable::OnResult(const banker::RoundResult& result) {
  if (Refused("a round's result", banker::Impossible(result))) return false;
  if (!told_.First(kResultTold)) {
    Log::Info("the round's result is told already");
    return false;
  }
  CloseBetting();
  unsettled_ = result;
  // Everybody's bets on each area are the result's: nothing in another player's bet tells a copy of it from
  // a second bet of the same chip, so that while betting was open a bet told twice counted twice.
  for (int area = setup_.layout.firstArea; area <= setup_.LastArea(); ++area) {
    if (const banker::Hand* entry = EntryOf(result.hands, area))
      desk_.ShowTotal(area, std::max<int64_t>(entry->bets, 0));
  }
  ShowFigures();
  Tell(kStopTalk);
  AudioManager::Ins().play("voice_tingzhixiazhu");
  // The betting badge goes; the settling one comes once the hands dealt now have landed, so that no card
  // flies under it.
  if (tick_State) {
    tick_State->closeTick();
    tick_State->object().SetActive(false);
  }
  dealtBy_ = 0;
  OpenHands(result.hands);
  const float landed = dealtBy_;
  const auto showSettling = [this, landed] {
    if (tick_State) tick_State->setStateTime(setup_.settlingBadge, setup_.times.settling - landed);
  };
  if (landed > 0) {
    steps_.Do(landed, showSettling);
  } else {
    showSettling();
  }
  steps_.Do(setup_.times.collect, [this, result] { SettleChips(result); });
  steps_.Do(setup_.times.balance, [this, result] { ShowBalance(result); });
  OnRoundResult();
  return true;
}

void BankerTable::CloseBetting() {
  FinishRound();
  steps_.NewRound();
  betting_ = false;
  resultDue_ = false;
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

std::pair<int64_t, int64_t> BankerTable::OwnOutcome(const banker::RoundResult& result) const {
  if (IsBanker(desk_.me())) return {0, result.bankerNet};
  int64_t net = 0, staked = 0;
  for (int slot = 0; slot < setup_.layout.areas; ++slot) {
    staked = banker::Added(staked, desk_.OwnOn(setup_.layout.firstArea + slot));
    if (slot < std::ssize(result.ownNet)) net = banker::Added(net, result.ownNet[static_cast<size_t>(slot)]);
  }
  return {staked, net};
}

// The server's figure, once it has come, holds; until then the stakes come back with the net.
void BankerTable::SettleMine(int64_t staked, int64_t net) {
  TakeHeldFigure();
  if (!serverFigure_) desk_.SetMine(banker::Settled(desk_.Mine(), staked, net));
  ShowMine(desk_.Mine());
  ShowSeatChips(desk_.me());
}

// The server may settle as its betting time runs out, and its figure for the player may come over another
// connection before the result does: from a second before betting closes, it waits for the balance.
// Betting closes here as its time runs out, result or none, for the server takes no stake after it. A result
// that has not come some seconds later was lost on the way (or could not be taken): the table joins again, as
// after a cut, and the room's snapshot lays the round where the server has it.
void BankerTable::ExpectResultAt(float seconds) {
  constexpr float kAhead = 1;
  static constexpr float kLostAfter = 6;
  const float closes = std::max(0.0f, seconds);
  steps_.Do(std::max(0.0f, seconds - kAhead), [this] { resultDue_ = true; });
  steps_.Do(closes, [this] {
    betting_ = false;
    EnableRepeat(false);
  });
  steps_.Do(closes + kLostAfter, [this] {
    if (ResultTold()) return;
    Log::Warn("no result {} s after betting closed: the table joins again", kLostAfter);
    RequestJoinGame();
  });
}

bool BankerTable::HoldsFigureFor(int player) const {
  return player == desk_.me() && (resultDue_ || unsettled_);
}

bool BankerTable::TakeHeldFigure() {
  if (!heldFigure_) return false;
  serverFigure_ = true;
  desk_.SetMine(*std::exchange(heldFigure_, std::nullopt));
  return true;
}

bool BankerTable::Refused(std::string_view message, const std::string& impossible) {
  if (impossible.empty()) return false;
  Log::Error("{} that cannot be, naming {}, is refused whole", message, impossible);
  return true;
}

void BankerTable::AddPoolWin(int64_t chips) {
  if (serverFigure_) return;
  desk_.SetMine(banker::Added(desk_.Mine(), chips));
  ShowMine(desk_.Mine());
  ShowSeatChips(desk_.me());
}

}  // namespace hall

#include "games/cards/common/banker/banker_table.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "core/services/baccarat_util.h"
#include "engine/base/log.h"
#include "engine/platform/preferences.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "games/cards/common/banker/rules/bets.h"
#include "games/cards/common/banker/rules/chips.h"
#include "games/cards/common/banker/rules/flights.h"
#include "games/cards/common/banker/rules/possible.h"
#include "games/cards/common/banker/table_seat.h"
#include "lobby/data/account_util.h"
#include "lobby/mainpage/hall_pop_up_guid.h"
#include "protocol/result_code.h"
#include "ui/chips/chips.h"
#include "ui/chips/fly_chips.h"
#include "ui/language/lan_util.h"
#include "ui/language/localised.h"
#include "ui/windows/ui_manager.h"

// The player's bets on the areas and their checks: the chip picker, a bet, a repeat, the server's replies,
// and the figures they change.

namespace hall {
namespace {

using banker::Bet;

}  // namespace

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
  // A chip that the player's chips or the room's multiple refuse offers the way to more chips.
  if (refusal == banker::Refusal::TooPoor) {
    UIManager::Ins().ShowAlert(LanUtil::getValue(setup_.texts.tooPoor));
    return HallPopUpGuid::Ins().MoneyNotEnough();
  }
  if (refusal == banker::Refusal::OverMultiple) {
    UIManager::Ins().ShowAlert(LanUtil::getValue(setup_.texts.overMultiple, std::to_string(multiple_)));
    return HallPopUpGuid::Ins().MoneyNotEnough();
  }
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
  // The money first, then the room's limit.
  if (refusal == banker::Refusal::TooPoor) {
    EnableRepeat(false);
    UIManager::Ins().ShowAlert(LanUtil::getValue(setup_.texts.tooPoor));
    if (setup_.poorRepeatGuides) HallPopUpGuid::Ins().MoneyNotEnough();
    return;
  }
  if (setup_.rowLimitBoundsRepeat && desk_.last().Total() > areaLimit_)
    return UIManager::Ins().ShowAlert(LanUtil::getValue(setup_.texts.overLimit));
  EnableRepeat(false);
  if (refusal == banker::Refusal::OverMultiple)
    return UIManager::Ins().ShowAlert(
        LanUtil::getValue(setup_.texts.overMultiple, std::to_string(multiple_)));
  SendBets({{.area = -1, .amount = -1, .player = 0}}, false);
  withdrawals_.Sent();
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
  repeats_.Sent();
}

// One reply is the own bet's answer and another player's bet. An own reply answers a request that waits for
// it: a bet by its chip still in flight (by area and value), a repeat or a withdrawal by the count of those
// sent and not yet answered. One that answers nothing that waits (a second copy, a late answer after a
// snapshot, one the server pushed unasked) changes nothing.
void BankerTable::OnBetReply(const banker::BetReply& reply) {
  if (reply.bets.empty() || Refused("a bet's reply", banker::Impossible(reply, setup_.layout))) return;
  const Bet& first = reply.bets.front();
  const bool mine = first.player == desk_.me();
  if (mine && !TakeAwaited(reply)) return Log::Info("a bet's answer that no request awaits, left alone");
  // Another player's bet counts from the round's start until its result; one told after the result, or to a
  // snapshot that finds the round settling, is out of the round's order and changes nothing.
  if (!mine && (ResultTold() || (!betting_ && !StartTold())))
    return Log::Info("another player's bet told outside the round's betting, left alone");
  if (reply.code != kResultSuccess) {
    if (!mine) return;
    if (const int text = setup_.texts.Refusal(reply.code))
      UIManager::Ins().ShowAlert(LanUtil::getValue(text));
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
    // Each chip counts once, as its flight is confirmed.
    const auto confirm = [this](const Bet& bet) {
      if (chips_.Confirm(bet.area, bet.amount)) desk_.Confirm(bet);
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
  FlyOthers(reply);
  for (const Bet& bet : reply.bets) {
    desk_.Confirm(bet);
    ShowSeatChips(bet.player);
  }
  ShowFigures();
}

void BankerTable::FlyOthers(const banker::BetReply& reply) {
  if (!reply.repeat) {
    for (size_t i = 0; i < reply.bets.size(); ++i)
      FlyOut(reply.bets[i], banker::StartDelay(static_cast<int>(i), std::ssize(reply.bets)), false);
    return;
  }
  for (const Bet& bet : reply.bets) {
    std::vector<Bet> breakdown;
    for (const int chip : banker::RepeatChips(bet.amount, roomChips_))
      breakdown.push_back({.area = bet.area, .amount = chip, .player = bet.player});
    for (const auto& [chip, delay] : RepeatFlights(breakdown)) FlyOut(chip, delay, false);
  }
}

// Whether an own reply answers a request that waits, which it then no longer does.
bool BankerTable::TakeAwaited(const banker::BetReply& reply) {
  if (reply.Withdrawal()) return withdrawals_.Answered();
  if (reply.repeat) return repeats_.Answered();
  // A single bet waits as its chip in flight: the success confirms that chip, the refusal frees it.
  for (const Bet& bet : reply.bets) {
    const auto list = chips_.waiting().find(bet.area);
    if (list == chips_.waiting().end()) continue;
    if (std::ranges::any_of(list->second, [&](const TableChip* chip) {
          return chip->Price() == bet.amount && chip->Owner() == desk_.me();
        }))
      return true;
  }
  return false;
}

std::vector<std::pair<Bet, float>> BankerTable::RepeatFlights(const std::vector<Bet>& breakdown) {
  std::vector<std::pair<Bet, float>> flights;
  for (size_t i = 0; i < breakdown.size(); ++i)
    flights.emplace_back(breakdown[i], banker::StartDelay(static_cast<int>(i), std::ssize(breakdown)));
  return flights;
}

int64_t BankerTable::AreaLimit(int area) const {
  const auto own = areaLimits_.find(area);
  if (own != areaLimits_.end()) return own->second;
  return setup_.rowLimitBoundsRepeat ? std::numeric_limits<int64_t>::max() : areaLimit_;
}

void BankerTable::ShowSeatChips(int player) {
  TableSeat* seat = GetPlayerInfo(player);
  const std::optional<int64_t> chips = desk_.SeatChips(player);
  if (seat && chips) seat->SetChipsCount(*chips);
}

void BankerTable::ShowFigures() {
  for (int slot = 0; slot < setup_.layout.areas; ++slot) {
    const int area = setup_.layout.firstArea + slot;
    const size_t i = static_cast<size_t>(slot);
    if (i < txt_xiazhuList.size() && txt_xiazhuList[i]) {
      const int64_t total = desk_.AreaTotal(area);
      if (total > 0) {
        ChipFigure::ShowCompact(txt_xiazhuList[i], total);
      } else {
        txt_xiazhuList[i]->SetText("");
      }
    }
    if (i < txt_myBettingList.size() && txt_myBettingList[i]) {
      const int64_t own = desk_.OwnOn(area);
      txt_myBettingList[i]->object().SetActive(own > 0);
      ChipFigure::ShowCompact(txt_myBettingList[i], own);
    }
  }
}

void BankerTable::ShowMine(int64_t chips) {
  AccountUtil::SetPlayerChips(chips);
  // As the rolling chip totals show a balance: always two decimals, cut rather than rounded.
  if (txt_myChip) txt_myChip->SetText(BaccaratUtil::FormatRealNums(chips));
}

// The repeat button stays in view; it greys while a repeat cannot be asked.
void BankerTable::EnableRepeat(bool enabled) {
  if (!chipAgain) return;
  if (auto* button = chipAgain->GetComponent<Button>()) return button->SetInteractable(enabled);
  chipAgain->SetActive(enabled);
}

}  // namespace hall

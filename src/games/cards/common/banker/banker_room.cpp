#include "games/cards/common/banker/banker_table.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/base/global_variable.h"
#include "core/services/baccarat_util.h"
#include "games/cards/common/banker/rules/chips.h"
#include "games/cards/common/banker/rules/possible.h"
#include "games/cards/common/banker/rules/results.h"
#include "games/cards/common/banker/rules/seats.h"
#include "games/cards/common/banker/table_seat.h"
#include "lobby/data/window_params.h"
#include "lobby/social/chat/baccaret_chat_item.h"
#include "ui/language/lan_util.h"
#include "ui/table/standing_list.h"
#include "ui/table/ticks.h"
#include "ui/windows/ui_manager.h"

// A room's snapshot, and the players in the room: the seats, the banker's seat, the standing players and what
// they say.

namespace hall {
namespace {

constexpr int kStillBanker = 60020, kOutOfQueue = 60027;
constexpr int kQueued = 60021;

}  // namespace

bool BankerTable::OnRoom(const banker::RoomData& room) {
  if (Refused("a room's snapshot", banker::Impossible(room))) return false;
  JoinAnswered();
  // The snapshot's figures are the server's: a round not yet settled is over.
  unsettled_.reset();
  heldFigure_.reset();
  resultDue_ = false;
  steps_.NewRound();
  ResetDesk();
  told_.Forget();
  // What the round's steps would have put away goes now: the amount that the round before rose in too, so
  // that the line below says what the stakes did at the table's own place, not over its areas.
  for (const Ref<Object>& shown : {startRoundFx, bigwinFX}) {
    if (shown) shown->SetActive(false);
  }
  if (BaseWindow* gain = std::exchange(gain_, nullptr).get();
      gain && UIManager::Ins().GetUI("GetChip") == gain)
    UIManager::Ins().Hide("GetChip", true);
  betting_ = room.betting;
  multiple_ = room.multiple;
  TellReturn();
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
  if (tick_State && betting_ && setup_.snapshotCountdownAfter > 0) {
    const float after = setup_.snapshotCountdownAfter;
    steps_.Do(after, [this, left = room.secondsLeft - after] {
      if (tick_State) tick_State->setStateTime(setup_.bettingBadge, left);
    });
  } else if (tick_State) {
    tick_State->setStateTime(betting_ ? setup_.bettingBadge : setup_.settlingBadge, room.secondsLeft);
  }
  // Betting that the snapshot finds open closes with the stop banner too, a second before its end.
  if (betting_ && tip_Stop) {
    const float left = static_cast<float>(room.secondsLeft);
    steps_.Do(std::max(0.0f, left - 1), [this] { Flash(tip_Stop); });
  }
  if (betting_) ExpectResultAt(static_cast<float>(room.secondsLeft));
  if (!betting_) {
    // The round settles: its hands and types lie on the areas at once, and the settling banner fades in and
    // out once over them, so that it stands over the round it names, not over empty areas.
    Flash(tip_overing);
    ShowHands(room.hands);
    ShowSettling(room);
    return true;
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
  return true;
}

// A round that the snapshot finds settling shows as the server tells it: everybody's stakes and the player's
// own on each area, the areas that won lit, and a line of what the player's stake did. An area's result
// counts only where the snapshot names some result, so that a server that tells none has nothing said.
void BankerTable::ShowSettling(const banker::RoomData& room) {
  bool told = false;
  for (int area = setup_.layout.firstArea; area <= setup_.LastArea(); ++area) {
    const banker::Hand* entry = EntryOf(room.hands, area);
    told = told || (entry && entry->net != 0);
  }
  std::vector<banker::StakeOutcome> outcomes;
  for (int slot = 0; slot < setup_.layout.areas; ++slot) {
    const int area = setup_.layout.firstArea + slot;
    const banker::Hand* entry = EntryOf(room.hands, area);
    if (!entry) continue;
    desk_.ShowTotal(area, std::max<int64_t>(entry->bets, 0));
    const int64_t own = static_cast<size_t>(slot) < room.ownBets.size()
                            ? std::max<int64_t>(room.ownBets[static_cast<size_t>(slot)], 0)
                            : 0;
    if (own > 0) desk_.ShowOwn(area, own);
    if (!told) continue;
    if (entry->net > 0 && static_cast<size_t>(slot) < areaWins.size() && areaWins[static_cast<size_t>(slot)])
      areaWins[static_cast<size_t>(slot)]->SetActive(true);
    if (own > 0) outcomes.push_back({.stake = own, .net = entry->net});
  }
  ShowFigures();
  const banker::StakeLine line = banker::LineOf(outcomes);
  if (line.text == 0) return;
  std::vector<std::string> amounts;
  for (const int64_t amount : line.amounts) amounts.push_back(BaccaratUtil::FormatRealNums(amount));
  UIManager::Ins().ShowAlert(LanUtil::Format(line.text, amounts));
}

void BankerTable::ShowGain(const getChips& gain) {
  UIManager::Ins().Show("GetChip", Value(gain));
  gain_ = UIManager::Ins().GetUI("GetChip");
}

const banker::Hand* BankerTable::EntryOf(const std::vector<banker::Hand>& entries, int area) {
  return area >= 0 && area < std::ssize(entries) ? &entries[static_cast<size_t>(area)] : nullptr;
}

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
  if (record.player == 0 || Refused("a seat's record", banker::ImpossibleSeat(record.seat, setup_.layout)))
    return;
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
  if (Refused("a seat's stand-up", banker::ImpossibleSeat(seat, setup_.layout))) return;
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

void BankerTable::OnChat(int player, const std::string& text) {
  if (TableSeat* seat = GetPlayerInfo(player)) return seat->SaySomeThing(text);
  if (!chatItem) return;
  chatItem->object().SetActive(true);
  chatItem->Show(text);
}

}  // namespace hall

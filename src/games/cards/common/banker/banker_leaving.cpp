#include "games/cards/common/banker/banker_table.h"

#include "engine/base/log.h"
#include "games/cards/common/banker/table_seat.h"
#include "ui/language/lan_util.h"
#include "ui/table/standing_list.h"
#include "ui/windows/ui_manager.h"

// Leaving: the player's own way out, a refused join, and players who leave the room.

namespace hall {
namespace {

constexpr int kRemoved = 60005;

}  // namespace

void BankerTable::Leave() {
  if (desk_.HasOwnBet()) return UIManager::Ins().ShowAlert(LanUtil::getValue(setup_.texts.leaveWithBet));
  StopJoining();
  leaveAsked_ = true;
  SendExit();
  steps_.NewRound();
  steps_.Do(setup_.times.leave, [this] { LeaveTable(); });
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
  // Only a removal that the player did not ask for is told.
  if (!leaveAsked_) UIManager::Ins().ShowAlert(LanUtil::getValue(kRemoved));
  StopJoining();
  steps_.NewRound();
  steps_.Do(setup_.times.ownLeft, [this] { LeaveTable(); });
}

void BankerTable::Hide(bool isDestroy, const Action& callBack) {
  steps_.NewRound();
  CardTable::Hide(isDestroy, callBack);
}

}  // namespace hall

// People and seats: who is in the room and on which seat, what the seats show, the squeezers and their
// signs, the players without a seat, and leaving the table.
#include <algorithm>

#include "core/base/global_variable.h"
#include "engine/render/camera.h"
#include "engine/widgets/label.h"
#include "games/cards/baccarat/background.h"
#include "games/cards/baccarat/crowd_bets.h"
#include "games/cards/baccarat/game.h"
#include "games/cards/baccarat/proxy.h"
#include "games/cards/baccarat/seat_panel.h"
#include "games/cards/baccarat/window.h"
#include "lobby/data/account_util.h"
#include "lobby/data/casino_chat_util.h"
#include "lobby/mainpage/hall_pop_up_guid.h"
#include "protocol/lobby/chat.pb.h"
#include "protocol/lobby/player.pb.h"
#include "ui/chips/chips.h"
#include "ui/table/standing_list.h"
#include "ui/windows/prompts.h"
#include "ui/windows/ui_manager.h"

namespace hall {
namespace {

using namespace BaccaratNoti;

// Keeps the room's people in step with the seat panels. Room records go into roomPlayerList, and
// seating a player also fills his panel, userIdForIndex and allPlayerUserId, so entering, moving
// and leaving go through SeatOn and UnseatPlayer to change these together. A tap on an empty seat
// sends a request, and the panels change when UpdatePlayesSeat gets the answer. Seat changes then
// work out the squeezers again from playerChipDic_, which sets the signs, the names and the own
// player's role.
constexpr int kCannotSit = 31006, kCannotLeave = 70012;

}  // namespace

void BaccaratWindow::ShowRoomCount() {
  if (playerCounts) playerCounts->SetText(std::to_string(roomPlayerList.size()));
  // The sign shows only while the own record is in the room with a seat below 1; before that
  // record arrives it stays hidden.
  const auto own = roomPlayerList.find(MyUserID());
  if (mystate) mystate->object().SetActive(own != roomPlayerList.end() && own->second.iseat() < 1);
}

// Leaves roomPlayerList alone: ShowBJLinfo clears that itself, then fills both again through
// UpdateRoomPlayer.
void BaccaratWindow::ClearSeats() {
  for (P_PlayerShortInfo* seat : players) {
    if (seat) seat->ClearUserInfo();
  }
  userIdForIndex.clear();
  allPlayerUserId.clear();
}

void BaccaratWindow::SeatOn(P_PlayerShortInfo& seat, const pb::BJL_PlayerData& data) {
  seat.SetUserShortInfo(data);
  // Seats count from 1 and this index from 0: seat 3 is stored as 2.
  userIdForIndex[data.iplayerid()] = seat.seatIndex - 1;
  // A changed record seats the same player again, so his id is added only once;
  // GetRandomAIPlayerId hands this list to CrowdOwner.
  if (std::ranges::find(allPlayerUserId, data.iplayerid()) == allPlayerUserId.end())
    allPlayerUserId.push_back(data.iplayerid());
}

// The room record stays, so a player who only stands up is still counted in the room. For someone
// without a seat the erases find nothing.
void BaccaratWindow::UnseatPlayer(int userId) {
  if (P_PlayerShortInfo* seat = GetPlayerInfo(userId)) seat->ClearUserInfo();
  userIdForIndex.erase(userId);
  std::erase(allPlayerUserId, userId);
}

// A player entered, changed or left. A changed record keeps its seat, or moves him to the seat it names.
void BaccaratWindow::UpdateRoomPlayer(const pb::BJL_PlayerData& data, int addPlayer) {
  const int id = data.iplayerid();
  CasinoChatUtil::BaccaratSetSeat(&data, addPlayer);
  if (addPlayer < 1) {
    if (!roomPlayerList.erase(id)) Log::Error("UpdateRoomPlayer del error, iPlayerID:{}", id);
    UnseatPlayer(id);
  } else {
    roomPlayerList[id] = data;
    P_PlayerShortInfo* current = GetPlayerInfo(id);
    if (current && current->seatIndex == data.iseat()) {
      SeatOn(*current, data);
    } else {
      // The old seat is given up before the new one is looked for. If no empty panel has the
      // number named, he stays in roomPlayerList without a panel.
      if (current) UnseatPlayer(id);
      for (P_PlayerShortInfo* seat : players) {
        if (seat && seat->SeatNumber() < 1 && seat->seatIndex == data.iseat()) {
          SeatOn(*seat, data);
          break;
        }
      }
    }
  }
  ShowRoomCount();
}

void BaccaratWindow::NewPlayerEnter(const pb::BJL_PlayerData& data, int add) {
  UpdateRoomPlayer(data, add);
  if (add < 1 || data.iplayerid() <= 0) return;
  P_PlayerShortInfo* seat = GetPlayerInfo(data.iplayerid());
  if (!seat) return;
  // Stakes already in the entering player's record come off the count his seat shows: chips of 100
  // and 500 lower it by 600.
  for (const pb::ChipItem& chip : data.astchipitem()) seat->ChangeChipsCount(-chip.stchips().ilongvalue());
}

// A seat change moves the player to an empty seat only; a taken seat keeps its player, and a player without
// a seat panel sits down from his room record. A seat that the table has not (0 stands up) moves nobody.
void BaccaratWindow::UpdatePlayesSeat(const pb::BJL_ChangeSeatRes* res) {
  if (!res) return;
  const int id = res->iplayerid();
  const int target = res->iseatid();
  if (target < 0 || target > kSeats) return Log::Warn("a change to seat {}, which the table has not", target);
  CasinoChatUtil::ChangeSeat(id, target);
  P_PlayerShortInfo* from = GetPlayerInfo(id);
  P_PlayerShortInfo* to = nullptr;
  for (P_PlayerShortInfo* seat : players) {
    if (seat && seat->seatIndex == target) to = seat;
  }
  if (to && to->playerDataOf() && to->userID() != id) {
    // Skipped when he already sits on the target. A player without a panel still passes, even with
    // target 0, so that his room record gets the seat number.
    Log::Error("UpdatePlayesSeat: seat {} is taken", target);
  } else if (from != to || !from) {
    std::optional<pb::BJL_PlayerData> data;
    // Copied before UnseatPlayer, which clears the panel this data is read from.
    if (from)
      data = *from->playerDataOf();
    else if (const auto known = roomPlayerList.find(id); known != roomPlayerList.end())
      data = known->second;
    if (from) UnseatPlayer(id);
    if (data) {
      data->set_iseat(target >= 1 ? target : 0);
      // The check keeps operator[] from adding an empty record for an unknown id, which
      // ShowRoomCount would count as a person.
      if (roomPlayerList.contains(id)) roomPlayerList[id].set_iseat(data->iseat());
      if (to) SeatOn(*to, *data);
    }
  }
  if (id == MyUserID() && target < 1) curPlayerType = EPlayerType_Player_Normal;
  ShowRoomCount();
  UpdatePlayerType(false);
}

void BaccaratWindow::reciveChatMsg(const pb::BJL_MessageRes* message) {
  if (!message) return;
  if (P_PlayerShortInfo* seat = GetPlayerInfo(message->iusrid())) seat->SaySomeThing(message);
}

void BaccaratWindow::GetNoSitPlayer(const pb::BJL_SitPlayerS2C* list) {
  if (!list || !standing) return;
  std::vector<StandingPlayer> shown;
  for (const auto& player : list->sabjl_sitdown())
    shown.push_back({player.sznickname(), player.szfaceicon(), player.ichips()});
  standing->Show(shown);
}

void BaccaratWindow::ChangeSeatReq(P_PlayerShortInfo& seat) {
  // A taken seat opens its player's info and asks for no change.
  if (seat.SeatNumber() >= 1) {
    globals().current_playersID = seat.userID();
    UIManager::Ins().Show("PlayerInfo");
    return;
  }
  const BaccaratBG* ground = BaccaratBG::Instance();
  const Chips* first = ground ? ground->fixChips[0].get() : nullptr;
  // With a first chip of 100, a total of 99 is refused here and 100 may ask. Without the
  // background or that chip the request goes out unchecked.
  if (first && Mytotal() < first->chipsPrice()) {
    HallPopUpGuid::Ins().MoneyNotEnough();
    return ShowToast(kCannotSit);
  }
  pb::BJL_ChangeSeatReq request;
  request.set_iplayerid(MyUserID());
  request.set_iseatid(seat.seatIndex);
  PostRequest(CHANGESEAT_REQ, Value(request));
}

// The squeezers

// From the table's stakes: the biggest banker stake squeezes the banker's cards, the biggest player stake
// of anyone else the player's; the first recorded wins a tie, and a side nobody staked keeps its squeezer.
void BaccaratWindow::UpdatePlayerType(bool isServer) {
  // While playerChipDic_ is empty, as ConfirmMainPlayers leaves it, both loops find nobody and the
  // server's squeezers stay.
  if (!isServer) {
    int64_t best = 0;
    for (const auto& [player, stakes] : playerChipDic_) {
      if (player == baccarat::kNobody || stakes.totalBanker <= best) continue;
      best = stakes.totalBanker;
      maxBankerID = player;
    }
    best = 0;
    // Runs second because it passes over the banker's squeezer just chosen. If A has 500 on the
    // banker and 900 on the player, and B has 300 on the player, A squeezes the banker's cards and
    // B the player's.
    for (const auto& [player, stakes] : playerChipDic_) {
      if (player == baccarat::kNobody || player == maxBankerID || stakes.totalPlayer <= best) continue;
      best = stakes.totalPlayer;
      maxPlayerID = player;
    }
  }
  UpdateShowBP(maxBankerID, maxPlayerID);
  DecideOwnRole();
}

void BaccaratWindow::DecideOwnRole() {
  const int me = MyUserID();
  // Tested first, so an own id named for both sides gives the player's role.
  if (maxPlayerID == me) {
    curPlayerType = EPlayerType_Player_Owner;
    return;
  }
  if (maxBankerID == me) {
    curPlayerType = EPlayerType_Banker_Owner;
    return;
  }
  curPlayerType = EPlayerType_Player_Normal;
  const playerChip* own = FindStakes(me);
  if (!own) return;
  // Pair stakes decide only when neither main side is staked. Banker 200, player 300 and banker
  // pair 1000 still give Player_Normal, as do equal stakes.
  if (own->totalBanker > 0 || own->totalPlayer > 0) {
    if (own->totalBanker > own->totalPlayer) curPlayerType = EPlayerType_Banker_Normal;
  } else if (own->totalBankerPair > own->totalPlayerPair) {
    curPlayerType = EPlayerType_Banker_Normal;
  }
}

// Names and signs are wiped first, so a former squeezer keeps none. An id of 0, or a squeezer
// without a seat panel, leaves that side blank.
void BaccaratWindow::UpdateShowBP(int bid, int pid) {
  BaccaratBG* ground = BaccaratBG::Instance();
  if (ground) {
    ground->SetZhuangName("");
    ground->SetXianName("");
  }
  for (P_PlayerShortInfo* seat : players) {
    if (seat) seat->HideBPSign();
  }
  if (P_PlayerShortInfo* seat = bid != 0 ? GetPlayerInfo(bid) : nullptr) {
    seat->SetBankerSign(true);
    if (ground) ground->SetZhuangName(seat->nickName());
  }
  if (P_PlayerShortInfo* seat = pid != 0 ? GetPlayerInfo(pid) : nullptr) {
    seat->SetPlayerSign(true);
    if (ground) ground->SetXianName(seat->nickName());
  }
}

// Leaving

void BaccaratWindow::RetrunHandle() {
  const BaccaratBG* ground = BaccaratBG::Instance();
  // Only the player's own wish to leave asks AllowExit; ServerAutoKick goes past it.
  if (ground && !ground->AllowExit()) return ShowToast(kCannotLeave);
  LeaveTable();
}

// The server's kick leaves whatever lies on the table: the server has ended the player's stay.
void BaccaratWindow::ServerAutoKick() { LeaveTable(); }

void BaccaratWindow::QuitRoomReq() { EndTable(); }

void BaccaratWindow::RefreshLanguage() {
  CardTable::RefreshLanguage();
  ShowLimit();
  if (standing) standing->RefreshLanguage();
}

void BaccaratWindow::ShowUserData(const pb::CGameShortDataRes& data) {
  P_PlayerShortInfo* seat = GetPlayerInfo(data.iuserid());
  // Without a seat panel nothing of the reply is used, not even the own player's diamonds.
  if (!seat) return;
  seat->SetChipsCount(data.stuserchips().ilongvalue());
  seat->UpdateBaseInfo(data.szuserhead(), data.szusername(), data.iachievementid(), data.iuserviplevel());
  if (data.iuserid() != MyUserID()) return;
  UpdateMyTotalChipsShow(Mytotal());
  AccountUtil::SetPlayerDiamonds(data.stuserdiamond().ilongvalue());
}

}  // namespace hall

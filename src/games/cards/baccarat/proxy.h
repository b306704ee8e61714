// How the baccarat table talks to its server. The window, the cards and the squeeze post their requests as
// notifications, which go to the server while `BaccaratProxy` is registered; the proxy checks each reply and
// push and posts it under its name, and the table's mediator hands those, and the lobby's own events, to the
// window. The proxy also keeps the limits of the bet areas that the last join reply gave.
#pragma once

#include <cstdint>
#include <map>

#include "games/cards/common/card_table.h"

namespace hall {

namespace pb {
class BJL_JoinRoomRes;
class BJL_ChipsRes;
class BJL_StateTransformRes;
class BJL_ResultRes;
class BJL_WinChipsRes;
class BJL_ChipList;
class BJL_UpdatePlayer;
class BJL_ChangeSeatRes;
}  // namespace pb

namespace BaccaratNoti {
// Requests.
inline constexpr char ENTERMODE_REQ[] = "SEND_ENTERMODE_REQ";
inline constexpr char QUITMODE_REQ[] = "SEND_QUITMODE_REQ";
inline constexpr char CHIPIN_REQ[] = "BJL_CHIPIN_REQ";
inline constexpr char KAIPAI_REQ[] = "BJL_KAIPAI_REQ";
inline constexpr char SETTOUCHPOING_REQ[] = "BJL_SETTOUCHPOING_REQ";
inline constexpr char ROTATEPOKER_REQ[] = "BJL_ROTATEPOKER_REQ";
inline constexpr char DRAGPOKER_REQ[] = "BJL_DRAGPOKER_REQ";
inline constexpr char MIPAI_REQ[] = "BJL_MIPAI_REQ";
inline constexpr char CARDROAD_REQ[] = "BJL_CARDROAD_REQ";
inline constexpr char CHANGESEAT_REQ[] = "BJL_CHANGESEAT_REQ";

// Replies and pushes.
inline constexpr char ENTER_SUCCESS[] = "ENTER_BJL_SUCCESS";
// A refused join: the table stops asking and goes back to the lobby.
inline constexpr char ENTER_REFUSED[] = "ENTER_BJL_REFUSED";
inline constexpr char UPDATEROOMPLAYER[] = "BJL_UPDATEROOMPLAYER";
inline constexpr char CHIPIN_SUCCED[] = "BJL_CHIPIN_SUCCED";
inline constexpr char CHIPIN_FAILED[] = "BJL_CHIPIN_FAILED";
inline constexpr char CHIPLIST_RECIEVED[] = "BJL_CHIPLIST_RECIEVED";
inline constexpr char ROOMSTATE_CHANGE[] = "BJL_ROOMSTATE_CHANGE";
inline constexpr char FAPAI_RES[] = "BJL_FAPAI_RES";
inline constexpr char BUPAI_RES[] = "BJL_BUPAI_RES";
inline constexpr char GAMERESULT_RES[] = "BJL_GAMERESULT_RES";
inline constexpr char ENDSENDCHIPS_RES[] = "BJL_ENDSENDCHIPS_RES";
inline constexpr char KAIPAI_RES[] = "BJL_KAIPAI_RES";
inline constexpr char MIPAI_SUCCESS[] = "BJL_MIPAI_SUCCESS";
inline constexpr char COUNTDOWN[] = "BJL_COUNTDOWN";
inline constexpr char CARDROAD_RES[] = "BJL_CARDROAD_RES";
inline constexpr char SHUFFLE_RES[] = "BJL_SHUFFLE_RES";
inline constexpr char CHANGESET_RES[] = "BJL_CHANGESET_RES";
inline constexpr char RECIEVE_PLAYERSCHIPIN[] = "BJL_RECIEVE_PLAYERSCHIPIN";
inline constexpr char SETTOUCHPOING_RES[] = "BJL_SETTOUCHPOING_RES";
inline constexpr char ROTATEPOKER_RES[] = "BJL_ROTATEPOKER_RES";
inline constexpr char DRAGPOKER_RES[] = "BJL_DRAGPOKER_RES";
// The same name as the wheel games' list of players without a seat; one game window shows at a time.
inline constexpr char NOSITPLAYER_RES[] = "JSSK_GET_NOSITPLAYER_RES";
}  // namespace BaccaratNoti

class BaccaratProxy : public CardProxy<BaccaratProxy> {
 public:
  static constexpr char NAME[] = "BaccaratProxy";
  static constexpr int kAreas = 5;

  // The one registered last.
  static BaccaratProxy* instances() { return instance(); }

  // Per bet area, the most of the player's own chips it may hold in one round, from the last join reply.
  std::map<int, int64_t> areaLimit;

  // The requests that the command carries to the server, each by its command id.
  static void RegisterRequests();
  // Asks for the players without a seat.
  void GetNoSitPlayer();

  static void Describe(Type<BaccaratProxy>& type);

 protected:
  void Listen() override;

 private:
  void RefreshRoomData(Received<pb::BJL_JoinRoomRes> message);
  void StateChange(Received<pb::BJL_StateTransformRes> message);
  void returnChips(Received<pb::BJL_ChipsRes> message);
  void ShowGameResult(Received<pb::BJL_ResultRes> message);
  void WinSendChips(Received<pb::BJL_WinChipsRes> message);
  void ChipListRes(Received<pb::BJL_ChipList> message);
  void PlayerChipRes(Received<pb::BJL_ChipsRes> message);
  void ChangeSeatRes(Received<pb::BJL_ChangeSeatRes> message);
};

}  // namespace hall

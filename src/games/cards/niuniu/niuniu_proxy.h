// The hundred-player Niuniu table's network side: its requests are notifications sent on the game
// connection while it is registered, and every reply and push becomes a notification for the table.
#pragma once

#include "games/cards/common/card_table.h"
#include "protocol/games/niuniu.pb.h"

namespace hall {

namespace NiuniuNoti {
// The window raises these through the facade with the request message wrapped as the body, as
// SendSit does with SIT_REQ.
inline constexpr char JOIN_REQ[] = "NN_JOIN_REQ";
inline constexpr char EXIT_REQ[] = "NN_EXIT_REQ";
inline constexpr char SIT_REQ[] = "NN_SIT_REQ";
inline constexpr char BET_REQ[] = "NN_BET_REQ";
inline constexpr char ROOM_REQ[] = "NN_ROOM_REQ";
inline constexpr char STANDUP_REQ[] = "NN_STANDUP_REQ";
inline constexpr char TREND_REQ[] = "NN_TREND_REQ";
inline constexpr char NOSIT_REQ[] = "NN_NOSIT_REQ";
inline constexpr char POOL_REQ[] = "NN_POOL_REQ";
inline constexpr char QUEUE_REQ[] = "NN_QUEUE_REQ";

// Sender and listener meet by the text alone, so both must take it from these constants. The text
// can't be derived from the constant's name: ROOM_RES does not even start with NN_.
inline constexpr char JOIN_RES[] = "NN_JOIN_RES";
inline constexpr char ROOM_RES[] = "GET_NNDATA_SUCCESS";
inline constexpr char START_GAME[] = "NN_START_GAME";
// Both outcomes of a bet carry pb::SANiuNiuBetting, and the window hands both to OnBetReply.
inline constexpr char CHIPIN_SUCCED[] = "NN_CHIPIN_SUCCED";
inline constexpr char CHIPIN_FAILED[] = "NN_CHIPIN_FAILED";
inline constexpr char PLAYERSCHIPIN[] = "NN_RECIEVE_PLAYERSCHIPIN";
inline constexpr char GAMERESULT_RES[] = "NN_GAMERESULT_RES";
// Its record tells of leaving as well as sitting: the window takes a seat id below zero to mean
// that the player has gone.
inline constexpr char UPDATE_PLAYERS[] = "NN_UPDATE_PLAYERS";
inline constexpr char PLAYER_STANDUP_RES[] = "NN_PLAYER_STANDUP_RES";
inline constexpr char COMPLETETREND_RES[] = "NN_GET_COMPLETETREND_RES";
inline constexpr char NOSITPLAYER_RES[] = "NN_GET_NOSITPLAYER_RES";
inline constexpr char POOLINFO_RES[] = "NN_GET_POOLINFO_RES";
inline constexpr char ZHUANGLIST_RES[] = "NN_GET_ZHUANGLIST_RES";
inline constexpr char JOIN_REFUSED[] = "NN_JOIN_REFUSED";
}  // namespace NiuniuNoti

class NiuniuProxy : public CardProxy<NiuniuProxy> {
 public:
  static constexpr char NAME[] = "NiuniuProxy";

  // Static, because RegisterNiuniu calls it before the table's types are added and with no proxy
  // at hand.
  static void RegisterRequests();

 protected:
  void Listen() override;

 private:
  void EnterGameModeRes(Received<pb::SANiuNiuJoinRoom> reply);
  void BettingChipsRes(Received<pb::SANiuNiuBetting> reply);
  void SitDownRes(Received<pb::SANiuNiuSitDown> reply);
  void ExitRoomRes(Received<pb::SANiuNiuExitRoom> reply);
};

}  // namespace hall

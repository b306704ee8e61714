// The cowboy table's network side: its requests are notifications sent on the game connection while it is
// registered, and every reply and push becomes a notification for the table. It keeps the room's limits per
// area, rebuilt from each snapshot after the table has seen it, and the last record of past rounds.
#pragma once

#include <cstdint>
#include <map>

#include "games/cards/common/card_table.h"
#include "protocol/games/cowboy.pb.h"

namespace hall {

namespace CowBoyNoti {
inline constexpr char JOIN_REQ[] = "COWBOY_JOIN_REQ";
inline constexpr char EXIT_REQ[] = "COWBOY_EXIT_REQ";
inline constexpr char SIT_REQ[] = "COWBOY_SIT_REQ";
inline constexpr char BET_REQ[] = "COWBOY_BET_REQ";
inline constexpr char ROOM_REQ[] = "COWBOY_ROOM_REQ";
inline constexpr char TREND_REQ[] = "COWBOY_TREND_REQ";
inline constexpr char NOSIT_REQ[] = "COWBOY_NOSIT_REQ";

inline constexpr char GET_COWBOYDATA_SUCCESS[] = "GETCOWBOYDATA_SUCCESS";
inline constexpr char COWBOY_START_GAME[] = "COWBOY_START_GAME";
inline constexpr char COWBOY_CHIPIN_SUCCED[] = "COWBOY_CHIPIN_SUCCED";
inline constexpr char COWBOY_RECIEVE_PLAYERSCHIPIN[] = "COWBOY_RECIEVE_PLAYERSCHIPIN";
inline constexpr char COWBOY_CHIPIN_FAILED[] = "COWBOY_CHIPIN_FAILED";
inline constexpr char COWBOY_UPDATE_PLAYERS[] = "COWBOY_UPDATE_PLAYERS";
inline constexpr char COWBOY_GET_NOSITPLAYER_RES[] = "COWBOY_GET_NOSITPLAYER_RES";
inline constexpr char COWBOY_GAMERESULT_RES[] = "COWBOY_GAMERESULT_RES";
inline constexpr char COWBOY_GET_COMPLETETREND_RES[] = "COWBOY_GET_COMPLETETREND_RES";
inline constexpr char COWBOY_PLAYER_STANDUP_RES[] = "COWBOY_PLAYER_STANDUP_RES";
inline constexpr char COWBOY_JOIN_REFUSED[] = "COWBOY_JOIN_REFUSED";
}  // namespace CowBoyNoti

class CowBoyProxy : public CardProxy<CowBoyProxy> {
 public:
  static constexpr char NAME[] = "CowBoyProxy";

  // The most that the player may stake on an area in a round, by area; an area without an entry has no limit.
  std::map<int, int64_t> areaLimit;

  static void RegisterRequests();
  // The record of the last rounds as the server last told it, with each round since added by the table.
  static pb::SAGetCowBoyCompleteTrend& CompleteTrend();

 protected:
  void Listen() override;

 private:
  void EnterGameModeRes(Received<pb::SACowBoyJoinRoom> reply);
  void RoomDataRes(Received<pb::SACowBoyGetRoomData> reply);
  void BettingChipsRes(Received<pb::SACowBoyBetting> reply);
  void SitDownRes(Received<pb::SACowBoySitDown> reply);
  void ExitRoomRes(Received<pb::SACowBoyExitRoom> reply);
  void CompleteTrendRes(Received<pb::SAGetCowBoyCompleteTrend> reply);
};

}  // namespace hall

// How the landlord table talks to its server. The proxy keeps the room's players as the server last described
// them, the bids on offer, the three bottom cards, the last play of another player, the landlord and whether
// a deal runs, and posts each reply and push by name; the window's mediator hands them on (window.cpp).
#pragma once

#include <map>
#include <memory>
#include <span>
#include <vector>

#include "games/cards/common/card_table.h"
#include "games/cards/common/seated/command_rows.h"
#include "net/awaited.h"
#include "protocol/games/landlord.pb.h"

namespace hall {

namespace LandlordNoti {
inline constexpr char Get_Room_Data[] = "Landlord_Get_Room_Data";
inline constexpr char Has_Player_Join[] = "Landlord_Has_Player_Join";
inline constexpr char Game_Start[] = "Landlord_Game_Start";
inline constexpr char PLAYER_OPERATE[] = "LANDLORD_PLAYER_OPERATE";
inline constexpr char UPDATE_ROBPOKER[] = "LANDLORD_UPDATE_ROBPOKER";
inline constexpr char Player_Allow_Operate[] = "Landlord_Player_Allow_Operate";
inline constexpr char Player_Allow_Judge[] = "Landlord_Player_Allow_Judge";
inline constexpr char Player_Play_Poker[] = "Landlord_Player_Play_Poker";
inline constexpr char Game_Over[] = "Landlord_Game_Over";
inline constexpr char Update_Cur_Multiple[] = "Landlord_Update_Cur_Multiple";
inline constexpr char Exit_Room[] = "Landlord_Exit_Room";
inline constexpr char Continue_Game[] = "Landlord_Continue_Game";
inline constexpr char Player_Online[] = "Landlord_Player_Online";
}  // namespace LandlordNoti

class FightLandlordProxy : public SeatedProxy<FightLandlordProxy> {
 public:
  static constexpr char NAME[] = "FightLandlordProxy";
  static std::span<const CommandRow<FightLandlordProxy>> Rows();

  int64_t serverTime = 0;
  std::vector<int> robScoreArr;
  std::vector<int> curBasePoker;
  std::shared_ptr<const pb::LandlordsPlayerPlayPokerS2C> lastOutPoker;
  int curLandlordUserId = 0;
  bool iGameStart = false;
  std::map<int, pb::LandlordsPlayerData> seatIdForPlayer;
  std::map<int, pb::LandlordsPlayerData> userIdForPlayer;
  // The joins and the askings of the room (the room data asked, or the next deal's after a settlement) that
  // wait for their answer: each is taken once.
  Awaited<> joins_, rooms_;

  void OnJoinRoomReq(const pb::LandlordsJoinRoomC2S& request);
  void GetRoomDataReq();
  void PlayerOperateReq(const pb::LandlordsPlayerOperateC2S& buff);
  void PlayerPlayPokerReq(const pb::LandlordsPlayerPlayPokerC2S& buff);
  void ExitRoomReq();
  void ContinueGameReq();
  void ClearData();
  // After the table was cleared for room data of a running deal: the bottom cards, and the last play of
  // another player since the own seat's last turn, from the seats that acted after it.
  void RestoreDeal(const pb::LandlordsGetRoomDataS2C& data);
  const pb::LandlordsPlayerData* OwnRecord() const;

  // The handlers, by command id.
  std::optional<Value> EnterGameModeHandler(const MessagePtr& message);
  std::optional<Value> ExitRoomHandler(const MessagePtr& message);
  std::optional<Value> GetRoomDataHandler(const MessagePtr& message);
  std::optional<Value> HasPlayerJoinRoomHandler(const MessagePtr& message);
  std::optional<Value> GameStartHandler(const MessagePtr& message);
  std::optional<Value> PlayerAllowOperateHandler(const MessagePtr& message);
  std::optional<Value> PlayerOperateHandler(const MessagePtr& message);
  std::optional<Value> PlayerPlayPokerHandler(const MessagePtr& message);
  std::optional<Value> GameOverHandler(const MessagePtr& message);
  std::optional<Value> UpdateRobLandlordPokerHandler(const MessagePtr& message);
  std::optional<Value> UpdateCurMultipleHandler(const MessagePtr& message);
  std::optional<Value> ContinueGameHandler(const MessagePtr& message);
  std::optional<Value> UpdatePlayerOnline(const MessagePtr& message);

  static void Describe(Type<FightLandlordProxy>& type);

 private:
  // The simulator answers instead of the server while the offline switch is on.
  static bool Offline();
};

}  // namespace hall

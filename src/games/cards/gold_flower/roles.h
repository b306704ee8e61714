// How the three-card table talks to its server. The proxy keeps the three figures the action bar works its
// amounts out from (the cell score, the current multiple and the own seat) and the room's players as the last
// description of the room named them, and posts each reply and push by name; the window's mediator hands
// them on (window.cpp).
#pragma once

#include <map>
#include <optional>
#include <span>

#include "games/cards/common/seated/command_rows.h"
#include "protocol/games/gold_flower.pb.h"

namespace hall {

namespace GoldFlowerNoti {
inline constexpr char JoinRoom[] = "GoldFlowerJoinRoom";
inline constexpr char ExitRoom[] = "GoldFlowerExitRoom";
inline constexpr char GetRoomData[] = "GoldFlowerGetRoomData";
inline constexpr char GameStart[] = "GoldFlowerGameStart";
inline constexpr char ComparePoker[] = "GoldFlowerComparePoker";
inline constexpr char AlwaysFollow[] = "GoldFlowerAlwaysFollow";
inline constexpr char AllBet[] = "GoldFlowerAllBet";
inline constexpr char GameOver[] = "GoldFlowerGameOver";
inline constexpr char GiveUp[] = "GoldFlowerGiveUp";
inline constexpr char LookPoker[] = "GoldFlowerLookPoker";
inline constexpr char AddScore[] = "GoldFlowerAddScore";
}  // namespace GoldFlowerNoti

class GoldFlowerProxy : public SeatedProxy<GoldFlowerProxy> {
 public:
  static constexpr char NAME[] = "GoldFlowerProxy";
  static std::span<const CommandRow<GoldFlowerProxy>> Rows();

  std::map<int, pb::GoldFlower_PlayerData> seatIdForPlayer;  // the first record of a seat wins
  int MySeatID = -1;       // -1 while the last description of the room did not seat the player
  int bottomBet = 1;       // the cell score, in shown chips
  int currentTimes = 0;    // what one who has not looked pays to follow, in shown chips
  bool isOwnQuit = false;  // the player's own leave request is on its way

  void OnJoinRoomReq(const pb::GoldFlower_JoinRoomReq& request);
  void GetRoomDataReq();
  void AddScoreReq(const pb::GoldFlowerUserAddScoreC2S& request);
  void AlwaysFollowReq(const pb::GoldFlowerAlwaysFollowC2S& request);
  void ComparePokerReq(const pb::GoldFlowerUserCompareCardC2S& request);
  void GiveUpReq(const pb::GoldFlowerUserGiveUpC2S& request);
  void LookPokerReq(const pb::GoldFlowerUserLookC2S& request);
  void OnQuitRoomReq(const pb::GoldFlower_QuitRoomReq& request);

  // The handlers, by command id.
  std::optional<Value> JionRoomResHandler(const MessagePtr& message);
  std::optional<Value> OnQuitRoomRes(const MessagePtr& message);
  std::optional<Value> GetRoomDataHandler(const MessagePtr& message);
  std::optional<Value> GameStartHandler(const MessagePtr& message);
  std::optional<Value> AddScoreHandler(const MessagePtr& message);
  std::optional<Value> AlwaysFollowHandler(const MessagePtr& message);
  std::optional<Value> Posted(const MessagePtr& message) { return Value(message); }

  static void Describe(Type<GoldFlowerProxy>& type);

 private:
  // The simulator answers instead of the server while the offline switch is on.
  static bool Offline();
};

}  // namespace hall

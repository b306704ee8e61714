/*
 * Sends the player's requests to the game server, or to the offline simulator while that is
 * switched on, and turns replies and pushes into notifications. Each row ties a command id to its
 * message type, its notification and the handler that runs first; what a handler returns is
 * posted, and one that returns nothing ends the matter there. The handlers store the cell score,
 * the current multiple and the own seat before the post, so that listeners already read the new
 * figures.
 */
#include "games/cards/gold_flower/roles.h"

#include "core/base/global_variable.h"
#include "core/base/language.h"
#include "engine/base/type.h"
#include "games/cards/gold_flower/test_code.h"
#include "games/common/join_request.h"
#include "lobby/data/account_util.h"
#include "protocol/result_code.h"
#include "ui/windows/ui_manager.h"

namespace hall {
namespace {

using GP = GoldFlowerProxy;
using namespace GoldFlowerNoti;

// In the order the proxy listens.
constexpr CommandRow<GP> kRows[] = {
    {MsgID::MSGID_GOLDFLOWER_JOIN_ROOM, &pb::GoldFlowerJoinRoomS2C::descriptor, JoinRoom,
     &GP::JionRoomResHandler},
    {MsgID::MSGID_GOLDFLOWER_ALL_BET, &pb::GoldFlowerAllBetS2C::descriptor, AllBet, &GP::Posted},
    {MsgID::MSGID_GOLDFLOWER_GAME_START, &pb::CMD_S2C_GameStart::descriptor, GameStart,
     &GP::GameStartHandler},
    {MsgID::MSGID_GOLDFLOWER_ADD_SCORE, &pb::GoldFlowerUserAddScoreS2C::descriptor, AddScore,
     &GP::AddScoreHandler},
    {MsgID::MSGID_GOLDFLOWER_ALWAYS_FOLLOW, &pb::GoldFlowerAlwaysFollowS2C::descriptor, AlwaysFollow,
     &GP::AlwaysFollowHandler},
    {MsgID::MSGID_GOLDFLOWER_COMPARE_POKER, &pb::GoldFlowerUserCompareCardS2C::descriptor, ComparePoker,
     &GP::Posted},
    {MsgID::MSGID_GOLDFLOWER_GET_ROOM_DATA, &pb::GoldFlower_JoinRoomRes::descriptor, GetRoomData,
     &GP::GetRoomDataHandler},
    {MsgID::MSGID_GOLDFLOWER_GAME_OVER, &pb::GoldFlowerGameOverS2C::descriptor, GameOver, &GP::Posted},
    {MsgID::MSGID_GOLDFLOWER_GIVE_UP, &pb::GoldFlowerUserGiveUpS2C::descriptor, GiveUp, &GP::Posted},
    {MsgID::MSGID_GOLDFLOWER_EXIT_ROOM, &pb::GoldFlower_QuitRoomRes::descriptor, ExitRoom,
     &GP::OnQuitRoomRes},
    {MsgID::MSGID_GOLDFLOWER_LOOK_CART, &pb::GoldFlowerUserLookCardS2C::descriptor, LookPoker, &GP::Posted},
};

}  // namespace

std::span<const CommandRow<GP>> GP::Rows() { return kRows; }

// The switch alone is not enough: until a simulator has been created, the requests still go to the
// server.
bool GP::Offline() { return globals().Offline("GoldFlower") && GoldFlowerTestCode::instance(); }

void GP::OnJoinRoomReq(const pb::GoldFlower_JoinRoomReq& request) {
  Log::Info("OnJoinRoomReq");
  // Offline there is no join reply: the script answers with room descriptions, which the window
  // takes as an answer to the join too.
  if (Offline()) return GoldFlowerTestCode::instance()->AgainNewGame();
  game().SendMsg(MsgID::MSGID_GOLDFLOWER_JOIN_ROOM, request);
}

// Has no offline branch: the simulator's script sends its room descriptions unasked.
void GP::GetRoomDataReq() {
  Log::Info("GetRoomDataReq");
  const auto request = JoinRequest<pb::GoldFlower_JoinRoomReq>();
  game().SendMsg(MsgID::MSGID_GOLDFLOWER_GET_ROOM_DATA, request);
}

void GP::AddScoreReq(const pb::GoldFlowerUserAddScoreC2S& request) {
  Log::Info("AddScoreReq");
  if (Offline()) return GoldFlowerTestCode::instance()->PlayerAddScoreS2C(request);
  game().SendMsg(MsgID::MSGID_GOLDFLOWER_ADD_SCORE, request);
}

void GP::AlwaysFollowReq(const pb::GoldFlowerAlwaysFollowC2S& request) {
  Log::Info("AlwaysFollowReq");
  if (Offline()) return GoldFlowerTestCode::instance()->AlwaysFollow();
  game().SendMsg(MsgID::MSGID_GOLDFLOWER_ALWAYS_FOLLOW, request);
}

void GP::ComparePokerReq(const pb::GoldFlowerUserCompareCardC2S& request) {
  Log::Info("ComparePokerReq");
  if (Offline()) return GoldFlowerTestCode::instance()->ComparePoker();
  game().SendMsg(MsgID::MSGID_GOLDFLOWER_COMPARE_POKER, request);
}

void GP::GiveUpReq(const pb::GoldFlowerUserGiveUpC2S& request) {
  Log::Info("GiveUpReq");
  if (Offline()) return GoldFlowerTestCode::instance()->GiveUpPoker();
  game().SendMsg(MsgID::MSGID_GOLDFLOWER_GIVE_UP, request);
}

void GP::LookPokerReq(const pb::GoldFlowerUserLookC2S& request) {
  Log::Info("LookPokerReq");
  if (Offline()) return GoldFlowerTestCode::instance()->LookPoker();
  game().SendMsg(MsgID::MSGID_GOLDFLOWER_LOOK_CART, request);
}

void GP::OnQuitRoomReq(const pb::GoldFlower_QuitRoomReq& request) {
  Log::Info("OnQuitRoomReq");
  // No return here, unlike in the offline branches above: the request below is sent in both cases.
  if (Offline()) GoldFlowerTestCode::instance()->ExitRoom();
  game().SendMsg(MsgID::MSGID_GOLDFLOWER_EXIT_ROOM, request);
}

std::optional<Value> GP::JionRoomResHandler(const MessagePtr& message) {
  const auto reply = As<pb::GoldFlowerJoinRoomS2C>(message);
  if (reply->result() == kResultSuccess) {
    // Posted here rather than through the return value, so that the window has reset its seats
    // before the room's description is asked for; returning the message as well would post it
    // twice.
    hall::facade().SendNotification(JoinRoom, Value(message));
    GetRoomDataReq();
    return std::nullopt;
  }
  // A refusal says why, and the table goes back to the lobby as after an own quit.
  Log::Error("wrong data from server !");
  // The result code doubles as the id of the text to show.
  UIManager::Ins().ShowAlert(language().Text(reply->result()));
  isOwnQuit = true;
  // A quit reply made up here takes the window through the same exit as a real one; isOwnQuit is
  // set before the post so that the listeners find it.
  auto quit = std::make_shared<pb::GoldFlower_QuitRoomRes>();
  quit->set_iresultid(kResultSuccess);
  quit->set_iplayerid(AccountUtil::UserID());
  hall::facade().SendNotification(ExitRoom, Value(MessagePtr(quit)));
  return std::nullopt;
}

std::optional<Value> GP::OnQuitRoomRes(const MessagePtr& message) {
  const auto reply = As<pb::GoldFlower_QuitRoomRes>(message);
  if (reply->iresultid() != kResultSuccess) {
    // The leave request has been answered, though with a refusal: the player stays, and the mark
    // must not outlive the request.
    isOwnQuit = false;
    Log::Error("退出炸金花房间失败");
    return std::nullopt;
  }
  Log::Info("玩家{}退出炸金花房间成功", reply->iplayerid());
  return Value(message);
}

std::optional<Value> GP::GetRoomDataHandler(const MessagePtr& message) {
  const auto data = As<pb::GoldFlower_JoinRoomRes>(message);
  bottomBet = data->icellscore();
  // Built anew each time, so a player whom the new description no longer names is gone from the
  // map.
  seatIdForPlayer.clear();
  // A description that does not seat the player leaves no own seat: no action is offered without one.
  MySeatID = -1;
  for (const pb::GoldFlower_PlayerData& record : data->astplayers()) {
    // This also skips the own-seat test below: were seat 2 told twice, the second time with the
    // own id, MySeatID would stay -1.
    if (seatIdForPlayer.contains(record.iseat())) continue;
    seatIdForPlayer[record.iseat()] = record;
    if (record.iplayerid() == AccountUtil::UserID()) MySeatID = record.iseat();
  }
  return Value(message);
}

std::optional<Value> GP::GameStartHandler(const MessagePtr& message) {
  const auto start = As<pb::CMD_S2C_GameStart>(message);
  // A game opens with the multiple at one cell score: at a cell score of 5 the first follow costs
  // 5 shown chips, or 10 once looked (FollowAmount).
  bottomBet = currentTimes = start->lcellscore();
  return Value(message);
}

std::optional<Value> GP::AddScoreHandler(const MessagePtr& message) {
  // Stored before the window sees the push, so a follow offered in answer to it costs the new
  // multiple.
  currentTimes = As<pb::GoldFlowerUserAddScoreS2C>(message)->lcurrenttimes();
  return Value(message);
}

std::optional<Value> GP::AlwaysFollowHandler(const MessagePtr& message) {
  if (As<pb::GoldFlowerAlwaysFollowS2C>(message)->irect() != kResultSuccess) {
    Log::Error("AlwaysFollowHandler操作失败");
    return std::nullopt;
  }
  return Value(message);
}

void GP::Describe(Type<GP>& type) {
  type.Static("instance", [] { return instance(); });
  type.Method("GetRoomDataReq", &GP::GetRoomDataReq);
  type.Computed("MySeatID", [](GP& self) { return self.MySeatID; })
      .Computed("bottomBet", [](GP& self) { return self.bottomBet; })
      .Computed("currentTimes", [](GP& self) { return self.currentTimes; })
      .Computed("isOwnQuit", [](GP& self) { return self.isOwnQuit; });
}

}  // namespace hall

// Jssk's messages and command ids, for the family's proxy and the sandbox's room.
#pragma once

#include "games/wheels/common/wheel_wire.h"
#include "protocol/games/jssk.pb.h"
#include "protocol/msg_id.h"

namespace hall {

// Presents Jssk's messages under the alias and constant names that the wheel family shares, so
// that code written once as a template over a wire type can serve this game. Those names are the
// contract: a template that uses one fails to compile if it is missing here, while an alias to the
// wrong message may go unnoticed until the types clash.
struct JsskWire : wheel::WireBase {
  // Empty braces keep WireShape's own defaults.
  static constexpr wheel::WireShape kShape = {};

  using JoinC2S = pb::JsskJoinRoomC2S;
  using JoinS2C = pb::JsskJoinRoomS2C;
  using ExitC2S = pb::JsskExitRoomC2S;
  using ExitS2C = pb::JsskExtRoomS2C;
  using RoomDataC2S = pb::JsskGetRoomDataC2S;
  using RoomDataS2C = pb::JsskGetRoomDataS2C;
  using GameStartS2C = pb::JsskGameStartS2C;
  using OwnBetC2S = pb::JsskOwnBetC2S;
  using OwnBetS2C = pb::JsskOwnBetS2C;
  using AllBetS2C = pb::JsskAllBetS2C;
  using LotteryS2C = pb::JsskIsTheLotteryS2C;
  using ResultS2C = pb::JsskLotteryResultS2C;
  using AutoBetC2S = pb::JsskAutoBetC2S;
  using AutoBetS2C = pb::JsskAutoBetS2C;
  using ClearBetC2S = pb::JsskClearBetC2S;
  using ClearBetS2C = pb::JsskClearBetS2C;
  using SitC2S = pb::JsskSitPlayerC2S;
  using SitS2C = pb::JsskSitPlayerS2C;

  // Ids are named by exchange rather than by message: JoinC2S and JoinS2C share this one.
  static constexpr MsgID kJoin = MsgID::MSGID_JSSK_JOIN_ROOM;
  static constexpr MsgID kExit = MsgID::MSGID_JSSK_EXIT_ROOM;
  static constexpr MsgID kRoomData = MsgID::MSGID_JSSK_GET_ROOM_DATA;
  static constexpr MsgID kGameStart = MsgID::MSGID_JSSK_GAME_START;
  static constexpr MsgID kOwnBet = MsgID::MSGID_JSSK_OWN_BET;
  static constexpr MsgID kAllBet = MsgID::MSGID_JSSK_ALL_BET;
  static constexpr MsgID kLottery = MsgID::MSGID_JSSK_IS_THE_LOTTERY;
  static constexpr MsgID kResult = MsgID::MSGID_JSSK_LOTTERY_RESULT;
  static constexpr MsgID kAutoBet = MsgID::MSGID_JSSK_AUTO_BET;
  static constexpr MsgID kClearBet = MsgID::MSGID_JSSK_CLERA_BET;
  static constexpr MsgID kNoSit = MsgID::MSGID_JSSK_GET_NO_SIT_PLAYER;

  // Hides a field name that carries the game's name; the reference is valid only while the reply
  // lives.
  static const auto& Standing(const SitS2C& reply) { return reply.sajssksitdown(); }
  static auto& MutableStanding(SitS2C& reply) { return *reply.mutable_sajssksitdown(); }
};

}  // namespace hall

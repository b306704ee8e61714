// Mfbs's messages and command ids, for the family's proxy and the sandbox's room.
#pragma once

#include "games/wheels/common/wheel_wire.h"
#include "protocol/games/mfbs.pb.h"
#include "protocol/msg_id.h"

namespace hall {

// Gives code written against the wheel family's common names this game's own protobuf messages and
// message ids, all settled at compile time with no state kept. A C2S type goes from client to
// server and an S2C type comes back; a request and its reply are served by one id, as kJoin is for
// JoinC2S and JoinS2C. The left-hand names are the shared part, so only the right-hand sides are
// particular to this game.
struct MfbsWire : wheel::WireBase {
  // The empty braces keep the defaults of WireShape.
  static constexpr wheel::WireShape kShape = {};

  using JoinC2S = pb::MfbsJoinRoomC2S;
  using JoinS2C = pb::MfbsJoinRoomS2C;
  using ExitC2S = pb::MfbsExitRoomC2S;
  using ExitS2C = pb::MfbsExtRoomS2C;
  using RoomDataC2S = pb::MfbsGetRoomDataC2S;
  using RoomDataS2C = pb::MfbsGetRoomDataS2C;
  using GameStartS2C = pb::MfbsGameStartS2C;
  using OwnBetC2S = pb::MfbsOwnBetC2S;
  using OwnBetS2C = pb::MfbsOwnBetS2C;
  using AllBetS2C = pb::MfbsAllBetS2C;
  using LotteryS2C = pb::MfbsIsTheLotteryS2C;
  using ResultS2C = pb::MfbsLotteryResultS2C;
  using AutoBetC2S = pb::MfbsAutoBetC2S;
  using AutoBetS2C = pb::MfbsAutoBetS2C;
  using ClearBetC2S = pb::MfbsClearBetC2S;
  using ClearBetS2C = pb::MfbsClearBetS2C;
  using SitC2S = pb::MfbsSitPlayerC2S;
  using SitS2C = pb::MfbsSitPlayerS2C;

  static constexpr MsgID kJoin = MsgID::MSGID_MFBS_JOIN_ROOM;
  static constexpr MsgID kExit = MsgID::MSGID_MFBS_EXIT_ROOM;
  static constexpr MsgID kRoomData = MsgID::MSGID_MFBS_GET_ROOM_DATA;
  static constexpr MsgID kGameStart = MsgID::MSGID_MFBS_GAME_START;
  static constexpr MsgID kOwnBet = MsgID::MSGID_MFBS_OWN_BET;
  static constexpr MsgID kAllBet = MsgID::MSGID_MFBS_ALL_BET;
  static constexpr MsgID kLottery = MsgID::MSGID_MFBS_IS_THE_LOTTERY;
  static constexpr MsgID kResult = MsgID::MSGID_MFBS_LOTTERY_RESULT;
  static constexpr MsgID kAutoBet = MsgID::MSGID_MFBS_AUTO_BET;
  static constexpr MsgID kClearBet = MsgID::MSGID_MFBS_CLERA_BET;
  static constexpr MsgID kNoSit = MsgID::MSGID_MFBS_GET_NO_SIT_PLAYER;

  // The reference points into the reply, so it must not outlive it.
  static const auto& Standing(const SitS2C& reply) { return reply.samfbssitdown(); }
  static auto& MutableStanding(SitS2C& reply) { return *reply.mutable_samfbssitdown(); }
};

}  // namespace hall

// Fksg's messages and command ids, for the family's proxy and the sandbox's room.
#pragma once

#include "games/wheels/common/wheel_wire.h"
#include "protocol/games/fksg.pb.h"
#include "protocol/msg_id.h"

namespace hall {

// A bundle of types and constants that FksgProxy hands to WheelProxyOf as its template argument.
// Nothing here is held per object: the aliases choose the message classes and the constants the
// command ids at compile time, so shared code has to find them under these exact names.
struct FksgWire : wheel::WireBase {
  // Empty braces: Fksg overrides nothing in the shape and takes WireShape's own defaults.
  static constexpr wheel::WireShape kShape = {};

  using JoinC2S = pb::FksgJoinRoomC2S;
  using JoinS2C = pb::FksgJoinRoomS2C;
  using ExitC2S = pb::FksgExitRoomC2S;
  using ExitS2C = pb::FksgExtRoomS2C;
  using RoomDataC2S = pb::FksgGetRoomDataC2S;
  using RoomDataS2C = pb::FksgGetRoomDataS2C;
  using GameStartS2C = pb::FksgGameStartS2C;
  using OwnBetC2S = pb::FksgOwnBetC2S;
  using OwnBetS2C = pb::FksgOwnBetS2C;
  using AllBetS2C = pb::FksgAllBetS2C;
  using LotteryS2C = pb::FksgIsTheLotteryS2C;
  using ResultS2C = pb::FksgLotteryResultS2C;
  using AutoBetC2S = pb::FksgAutoBetC2S;
  using AutoBetS2C = pb::FksgAutoBetS2C;
  using ClearBetC2S = pb::FksgClearBetC2S;
  using ClearBetS2C = pb::FksgClearBetS2C;
  using SitC2S = pb::FksgSitPlayerC2S;
  using SitS2C = pb::FksgSitPlayerS2C;

  static constexpr MsgID kJoin = MsgID::MSGID_FKSG_JOIN_ROOM;
  static constexpr MsgID kExit = MsgID::MSGID_FKSG_EXIT_ROOM;
  static constexpr MsgID kRoomData = MsgID::MSGID_FKSG_GET_ROOM_DATA;
  static constexpr MsgID kGameStart = MsgID::MSGID_FKSG_GAME_START;
  static constexpr MsgID kOwnBet = MsgID::MSGID_FKSG_OWN_BET;
  static constexpr MsgID kAllBet = MsgID::MSGID_FKSG_ALL_BET;
  static constexpr MsgID kLottery = MsgID::MSGID_FKSG_IS_THE_LOTTERY;
  static constexpr MsgID kResult = MsgID::MSGID_FKSG_LOTTERY_RESULT;
  static constexpr MsgID kAutoBet = MsgID::MSGID_FKSG_AUTO_BET;
  static constexpr MsgID kClearBet = MsgID::MSGID_FKSG_CLERA_BET;
  static constexpr MsgID kNoSit = MsgID::MSGID_FKSG_GET_NO_SIT_PLAYER;

  // Returns a reference into the reply, not a copy, so it must not outlive the reply.
  static const auto& Standing(const SitS2C& reply) { return reply.safksgsitdown(); }
  // The writing counterpart of Standing: protobuf's mutable_ accessor gives a pointer into the
  // message, so what is written through the reference lands in the reply.
  static auto& MutableStanding(SitS2C& reply) { return *reply.mutable_safksgsitdown(); }
};

}  // namespace hall

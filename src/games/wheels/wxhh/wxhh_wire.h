// Wxhh's messages and command ids, for the family's proxy and the sandbox's room.
#pragma once

#include "games/wheels/common/wheel_wire.h"
#include "protocol/games/wxhh.pb.h"
#include "protocol/msg_id.h"

namespace hall {

// Amounts travel as text, a round draws one card, the room and the round's start tell the session and round,
// and there is no clear-bet command.
struct WxhhWire : wheel::WireBase {
  // A compile-time constant, so code templated on this wire can choose its branches without
  // run-time cost. It has to agree with the message types named below.
  static constexpr wheel::WireShape kShape = {.amounts = wheel::WireAmounts::Text,
                                              .draw = wheel::WireDraw::OneValue,
                                              .roomRound = true,
                                              .startMultiples = false,
                                              .startRound = true,
                                              .drawSpecial = false};

  using JoinC2S = pb::WxhhJoinRoomC2S;
  using JoinS2C = pb::WxhhJoinRoomS2C;
  using ExitC2S = pb::WxhhExitRoomC2S;
  using ExitS2C = pb::WxhhExtRoomS2C;
  using RoomDataC2S = pb::WxhhGetRoomDataC2S;
  using RoomDataS2C = pb::WxhhGetRoomDataS2C;
  using GameStartS2C = pb::WxhhGameStartS2C;
  using OwnBetC2S = pb::WxhhOwnBetC2S;
  using OwnBetS2C = pb::WxhhOwnBetS2C;
  using AllBetS2C = pb::WxhhAllBetS2C;
  using LotteryS2C = pb::WxhhIsTheLotteryS2C;
  using ResultS2C = pb::WxhhGameOverS2C;
  using AutoBetC2S = pb::WxhhAutoBetC2S;
  using AutoBetS2C = pb::WxhhAutoBetS2C;
  using SitC2S = pb::WxhhSitPlayerC2S;
  using SitS2C = pb::WxhhSitPlayerS2C;

  // Each id belongs to the message types above: a command the client sends has a C2S and an S2C
  // type, while game start, all bets, lottery and result have only the S2C one. Changing an id
  // without its types would parse one message as another.
  static constexpr MsgID kJoin = MsgID::MSGID_WXHH_JOIN_ROOM;
  static constexpr MsgID kExit = MsgID::MSGID_WXHH_EXIT_ROOM;
  static constexpr MsgID kRoomData = MsgID::MSGID_WXHH_GET_ROOM_DATA;
  static constexpr MsgID kGameStart = MsgID::MSGID_WXHH_GAME_START;
  static constexpr MsgID kOwnBet = MsgID::MSGID_WXHH_OWN_BET;
  static constexpr MsgID kAllBet = MsgID::MSGID_WXHH_ALL_BET;
  static constexpr MsgID kLottery = MsgID::MSGID_WXHH_IS_THE_LOTTERY;
  static constexpr MsgID kResult = MsgID::MSGID_WXHH_GAME_OVER;
  static constexpr MsgID kAutoBet = MsgID::MSGID_WXHH_AUTO_BET;
  static constexpr MsgID kNoSit = MsgID::MSGID_WXHH_GET_NO_SIT_PLAYER;

  // Gives shared code one name for a field whose protobuf accessor carries the game's own name.
  // The reference points into the reply, so it must not outlive it.
  static const auto& Standing(const SitS2C& reply) { return reply.sawxhhsitdown(); }
  // The same field for writing. Protobuf's mutable accessor returns a pointer that the message
  // still owns, so callers fill it in place and never delete it.
  static auto& MutableStanding(SitS2C& reply) { return *reply.mutable_sawxhhsitdown(); }
};

}  // namespace hall

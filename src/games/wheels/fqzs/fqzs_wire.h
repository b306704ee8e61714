// Fqzs's messages and command ids, for the family's proxy and the sandbox's room. Its amounts travel as
// decimal text; its round starts carry no multiples and its draw no flag; it has no clear-bet; a round ends
// with one push of its result ids, the gold shark's multiple and the player's win.
#pragma once

#include "games/wheels/common/wheel_wire.h"
#include "protocol/games/fqzs.pb.h"
#include "protocol/msg_id.h"

namespace hall {

struct FqzsWire : wheel::WireBase {
  static constexpr wheel::WireShape kShape = {.amounts = wheel::WireAmounts::Text,
                                              .draw = wheel::WireDraw::GameOver,
                                              .startMultiples = false,
                                              .drawSpecial = false};

  using JoinC2S = pb::FqzsJoinRoomC2S;
  using JoinS2C = pb::FqzsJoinRoomS2C;
  using ExitC2S = pb::FqzsExitRoomC2S;
  using ExitS2C = pb::FqzsExtRoomS2C;
  using RoomDataC2S = pb::FqzsGetRoomDataC2S;
  using RoomDataS2C = pb::FqzsGetRoomDataS2C;
  using GameStartS2C = pb::FqzsGameStartS2C;
  using OwnBetC2S = pb::FqzsOwnBetC2S;
  using OwnBetS2C = pb::FqzsOwnBetS2C;
  using AllBetS2C = pb::FqzsAllBetS2C;
  using LotteryS2C = pb::FqzsIsTheLotteryS2C;
  using ResultS2C = pb::FqzsGameOverS2C;
  using AutoBetC2S = pb::FqzsAutoBetC2S;
  using AutoBetS2C = pb::FqzsAutoBetS2C;
  using SitC2S = pb::FqzsSitPlayerC2S;
  using SitS2C = pb::FqzsSitPlayerS2C;

  static constexpr MsgID kJoin = MsgID::MSGID_FQZS_JOIN_ROOM;
  static constexpr MsgID kExit = MsgID::MSGID_FQZS_EXIT_ROOM;
  static constexpr MsgID kRoomData = MsgID::MSGID_FQZS_GET_ROOM_DATA;
  static constexpr MsgID kGameStart = MsgID::MSGID_FQZS_GAME_START;
  static constexpr MsgID kOwnBet = MsgID::MSGID_FQZS_OWN_BET;
  static constexpr MsgID kAllBet = MsgID::MSGID_FQZS_ALL_BET;
  static constexpr MsgID kLottery = MsgID::MSGID_FQZS_IS_THE_LOTTERY;
  static constexpr MsgID kResult = MsgID::MSGID_FQZS_GAME_OVER;
  static constexpr MsgID kAutoBet = MsgID::MSGID_FQZS_AUTO_BET;
  static constexpr MsgID kNoSit = MsgID::MSGID_FQZS_GET_NO_SIT_PLAYER;

  static const auto& Standing(const SitS2C& reply) { return reply.safqzssitdown(); }
  static auto& MutableStanding(SitS2C& reply) { return *reply.mutable_safqzssitdown(); }
};

}  // namespace hall

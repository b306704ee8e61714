// Zwbs's messages and command ids, for the family's proxy and the sandbox's room. Its round starts carry no
// multiples and its draw no flag; it has no clear-bet and no list of players without a seat; an own-bet
// reply lists the player's whole stake of the round, and a result and a history entry carry a prize pattern.
#pragma once

#include "games/wheels/common/wheel_wire.h"
#include "protocol/games/zwbs.pb.h"
#include "protocol/msg_id.h"

namespace hall {

struct ZwbsWire : wheel::WireBase {
  static constexpr wheel::WireShape kShape = {
      .startMultiples = false, .drawSpecial = false, .betExtras = false, .wholeStake = true, .typed = true};

  using JoinC2S = pb::ZwbsJoinRoomC2S;
  using JoinS2C = pb::ZwbsJoinRoomS2C;
  using ExitC2S = pb::ZwbsExitRoomC2S;
  using ExitS2C = pb::ZwbsExtRoomS2C;
  using RoomDataC2S = pb::ZwbsGetRoomDataC2S;
  using RoomDataS2C = pb::ZwbsGetRoomDataS2C;
  using GameStartS2C = pb::ZwbsGameStartS2C;
  using OwnBetC2S = pb::ZwbsOwnBetC2S;
  using OwnBetS2C = pb::ZwbsOwnBetS2C;
  using AllBetS2C = pb::ZwbsAllBetS2C;
  using LotteryS2C = pb::ZwbsIsTheLotteryS2C;
  using ResultS2C = pb::ZwbsLotteryResultS2C;
  using AutoBetC2S = pb::ZwbsAutoBetC2S;
  using AutoBetS2C = pb::ZwbsAutoBetS2C;

  static constexpr MsgID kJoin = MsgID::MSGID_ZWBS_JOIN_ROOM;
  static constexpr MsgID kExit = MsgID::MSGID_ZWBS_EXIT_ROOM;
  static constexpr MsgID kRoomData = MsgID::MSGID_ZWBS_GET_ROOM_DATA;
  static constexpr MsgID kGameStart = MsgID::MSGID_ZWBS_GAME_START;
  static constexpr MsgID kOwnBet = MsgID::MSGID_ZWBS_OWN_BET;
  static constexpr MsgID kAllBet = MsgID::MSGID_ZWBS_ALL_BET;
  static constexpr MsgID kLottery = MsgID::MSGID_ZWBS_IS_THE_LOTTERY;
  static constexpr MsgID kResult = MsgID::MSGID_ZWBS_LOTTERY_RESULT;
  static constexpr MsgID kAutoBet = MsgID::MSGID_ZWBS_AUTO_BET;
};

}  // namespace hall

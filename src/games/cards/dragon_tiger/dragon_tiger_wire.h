// The dragon-tiger table's messages, for the banker core and for its server.
#pragma once

#include "games/cards/common/banker/duel_wire.h"
#include "protocol/msg_id.h"

namespace hall {

struct DragonTigerWire : DuelMessages {
  // The notifications of its requests begin with this.
  static constexpr char kRequests[] = "LH";

  static constexpr MsgID kJoin = MsgID::MSGID_LH_JOIN_ROOM;
  static constexpr MsgID kExit = MsgID::MSGID_LH_EXIT_ROOM;
  static constexpr MsgID kSit = MsgID::MSGID_LH_SIT_DOWN;
  static constexpr MsgID kBet = MsgID::MSGID_LH_BETTING;
  static constexpr MsgID kRoom = MsgID::MSGID_LH_GET_ROOM_DATA;
  static constexpr MsgID kStart = MsgID::MSGID_LH_START_GAME;
  static constexpr MsgID kOver = MsgID::MSGID_LH_OVER_GAME;
  static constexpr MsgID kStandUp = MsgID::MSGID_LH_STAND_UP;
  static constexpr MsgID kTrend = MsgID::MSGID_LH_GET_TREND;
  static constexpr MsgID kNoSit = MsgID::MSGID_LH_GET_NO_SIT_PLAYER;
};

}  // namespace hall

// The hundred-player Niuniu table's messages, for the banker core and for its server.
#pragma once

#include "protocol/games/niuniu.pb.h"
#include "protocol/msg_id.h"

namespace hall {

// Gives the game's messages and ids general names, so code written against a wire type needs none
// of Niuniu's own. StandUp has no direction in its name because one message serves both ways: the
// window sends it as a request and hears it as a push.
struct NiuniuWire {
  using JoinC2S = pb::SQNiuNiuJoinRoom;
  using JoinS2C = pb::SANiuNiuJoinRoom;
  using ExitS2C = pb::SANiuNiuExitRoom;
  using SitC2S = pb::SQNiuNiuSitDown;
  using SitS2C = pb::SANiuNiuSitDown;
  using BetC2S = pb::SQNiuNiuBetting;
  using BetS2C = pb::SANiuNiuBetting;
  using RoomS2C = pb::SAGetRoomData;
  using StartS2C = pb::SQStartNiuNiuGame;
  using OverS2C = pb::SQNiuNiuOverGame;
  using StandUp = pb::SQNiuNiuStandUp;
  using TrendS2C = pb::SAGetNiuNiuCompleteTrend;
  using QueueS2C = pb::SAGetZhuangList;

  // Each id must belong to the message of the same name above. kNoSit and kPool have no alias
  // there.
  static constexpr MsgID kJoin = MsgID::MSGID_NIUNIU_JOIN_ROOM;
  static constexpr MsgID kExit = MsgID::MSGID_NIUNIU_EXIT_ROOM;
  static constexpr MsgID kSit = MsgID::MSGID_NIUNIU_SIT_DOWN;
  static constexpr MsgID kBet = MsgID::MSGID_NIUNIU_BETTING;
  static constexpr MsgID kRoom = MsgID::MSGID_NIUNIU_GET_ROOM_DATA;
  static constexpr MsgID kStart = MsgID::MSGID_NIUNIU_START_GAME;
  static constexpr MsgID kOver = MsgID::MSGID_NIUNIU_OVER_GAME;
  static constexpr MsgID kStandUp = MsgID::MSGID_NIUNIU_STAND_UP;
  static constexpr MsgID kTrend = MsgID::MSGID_NIUNIU_GET_TREND;
  static constexpr MsgID kNoSit = MsgID::MSGID_NIUNIU_GET_NO_SIT_PLAYER;
  static constexpr MsgID kPool = MsgID::MSGID_NIUNIU_POOL_INFO;
  static constexpr MsgID kQueue = MsgID::MSGID_NIUNIU_GET_ZHUANG_LIST_PLAYER;

  // Returns the list inside the room itself, so what the caller adds lands in the message; the
  // reference is good only while the room lives.
  static auto& RoomSeats(RoomS2C& room) { return *room.mutable_saniuniusitdown(); }

  // Per-area lists of the room and the result keep an unused first entry.
  static constexpr int kFirstOwnEntry = 1;
};

}  // namespace hall

// The cowboy table's messages, for the banker core and for its server.
#pragma once

#include "protocol/games/cowboy.pb.h"
#include "protocol/msg_id.h"

namespace hall {

// Gives the cowboy's protobuf types and message ids a common set of names, resolved at compile
// time, with no state of its own. SeatRecord and SitS2C name one type, so a seat's record and the
// answer to a sit request can go through the same handling. kNoSit is an id alone, with no type
// named for it here.
struct CowBoyWire {
  using SeatRecord = pb::SACowBoySitDown;
  using JoinC2S = pb::SQCowBoyJoinRoom;
  using JoinS2C = pb::SACowBoyJoinRoom;
  using ExitS2C = pb::SACowBoyExitRoom;
  using SitC2S = pb::SQCowBoySitDown;
  using SitS2C = pb::SACowBoySitDown;
  using BetC2S = pb::SQCowBoyBetting;
  using BetS2C = pb::SACowBoyBetting;
  using RoomS2C = pb::SACowBoyGetRoomData;
  using StartS2C = pb::SQStartCowBoyGame;
  using OverS2C = pb::SQCowBoyOverGame;
  using StandUp = pb::SQCowBoyStandUp;
  using TrendS2C = pb::SAGetCowBoyCompleteTrend;

  static constexpr MsgID kJoin = MsgID::MSGID_COWBOY_JOIN_ROOM;
  static constexpr MsgID kExit = MsgID::MSGID_COWBOY_EXIT_ROOM;
  static constexpr MsgID kSit = MsgID::MSGID_COWBOY_SIT_DOWN;
  static constexpr MsgID kBet = MsgID::MSGID_COWBOY_BETTING;
  static constexpr MsgID kRoom = MsgID::MSGID_COWBOY_GET_ROOM_DATA;
  static constexpr MsgID kStart = MsgID::MSGID_COWBOY_START_GAME;
  static constexpr MsgID kOver = MsgID::MSGID_COWBOY_OVER_GAME;
  static constexpr MsgID kStandUp = MsgID::MSGID_COWBOY_STAND_UP;
  static constexpr MsgID kTrend = MsgID::MSGID_COWBOY_GET_TREND;
  static constexpr MsgID kNoSit = MsgID::MSGID_COWBOY_GET_NO_SIT_PLAYER;

  // The mutable accessor returns a pointer into the message, so this reference aliases the room:
  // edits through it change the message, and it must not outlive it.
  static auto& RoomSeats(RoomS2C& room) { return *room.mutable_sacowboysitdown(); }

  // Per-area lists of the room and the result start at area 0.
  static constexpr int kFirstOwnEntry = 0;
};

}  // namespace hall

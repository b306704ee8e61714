// The messages of the two tables where two hands meet (red-black, dragon-tiger): one set under two ranges of
// ids, each table naming its own. Area 0 is the lucky area or the tie, 1 and 2 the two hands'; every per-area
// list is read from its first entry.
#pragma once

#include <cstdint>
#include <map>

#include "games/cards/common/banker/rules/trend.h"
#include "protocol/games/banker_table.pb.h"
#include "protocol/games/red_black.pb.h"
#include "protocol/games/room.pb.h"

namespace hall {

struct DuelMessages {
  using JoinC2S = pb::SQHHDZJoinRoom;
  using JoinS2C = pb::SAHHDZJoinRoom;
  using ExitC2S = pb::SQHHDZExitRoom;
  using ExitS2C = pb::SAHHDZExitRoom;
  using SitC2S = pb::SQHHDZSitDown;
  using SitS2C = pb::SAHHDZSitDown;
  using BetC2S = pb::SQHHDZBetting;
  using BetS2C = pb::SAHHDZBetting;
  using RoomC2S = pb::SQHHDZGetRoomData;
  using RoomS2C = pb::SAHHDZGetRoomData;
  using StartS2C = pb::SQStartHHDZGame;
  using OverS2C = pb::SQHHDZOverGame;
  using StandUp = pb::SQHHDZStandUp;
  using TrendC2S = pb::SQGetHHDZCompleteTrend;
  using TrendS2C = pb::SAGetHHDZCompleteTrend;

  static auto& RoomSeats(RoomS2C& room) { return *room.mutable_sahhdzsitdown(); }

  static constexpr int kFirstOwnEntry = 0;
};

namespace banker {

// The server's limit of each area, as the room tells them; the first limit given for an area holds.
inline std::map<int, int64_t> AreaLimitsOf(const pb::SAHHDZGetRoomData& room) {
  std::map<int, int64_t> limits;
  for (const pb::LimitData& limit : room.limitlist()) limits.emplace(limit.areaid(), limit.limit());
  return limits;
}

// The record of results and hand types, as far as the table can show it.
inline trend::Readable ReadableOf(const pb::SAGetHHDZCompleteTrend& record, bool ties) {
  return trend::ReadableOf(std::span(record.wincolor().data(), static_cast<size_t>(record.wincolor_size())),
                           std::span(record.cardtype().data(), static_cast<size_t>(record.cardtype_size())),
                           ties);
}

}  // namespace banker
}  // namespace hall

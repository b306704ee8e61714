// What the join request of a table of any family carries: the player, the session's token and the room. The
// message is the game's own; each names the three members alike.
//
//   const auto request = JoinRequest<pb::LhdbJoinRoomC2S>();                // the room the player entered
//   const auto request = JoinRequest<typename Wire::JoinC2S>(roomType);     // a game of one room
#pragma once

#include "core/base/global_variable.h"
#include "lobby/data/account_util.h"

namespace hall {

template <class Request>
Request JoinRequest(int room = globals().current_roomID) {
  Request request;
  request.set_iplayerid(AccountUtil::UserID());
  request.set_sztoken(AccountUtil::ServerToken());
  request.set_iroomtypeid(room);
  return request;
}

}  // namespace hall

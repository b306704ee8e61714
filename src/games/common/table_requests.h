// A table's requests: each notification that its window posts, and the command id that carries the body to
// the game server. A request is sent only while the table's proxy is registered; one whose body is no
// message gets a log line and is dropped.
//
//   constexpr TableRequest kRequests[] = {{BlackJackNoti::BETIN_REQ, MsgID::MSGID_BLACKJAC_BET_REQ}, ...};
//   RegisterTableRequests(BlackJackProxy::NAME, kRequests);      from the game's Register function
#pragma once

#include <span>
#include <string_view>

#include "protocol/msg_id.h"

namespace hall {

struct TableRequest {
  std::string_view notification;
  MsgID id;
};

void RegisterTableRequests(std::string_view proxyName, std::span<const TableRequest> requests);

}  // namespace hall

// What a banker table's server may name and what no table holds: an area or a seat that is not the table's, a
// card outside the pack, a stake of nothing. A message that names any of these is refused whole, before
// anything of it counts as told, so that the server's real message that follows is the one shown.
#pragma once

#include <span>
#include <string>

#include "games/cards/common/banker/banker_setup.h"
#include "games/cards/common/banker/banker_types.h"

namespace hall::banker {

// Each gives what the message names that cannot be, for the log, or nothing where all of it can.
// Cards: each a card of the pack, or with `backs` also 0, a card's back.
std::string Impossible(std::span<const int> cards, bool backs);
// A bet: a stake above 0 on one of the table's areas, or the withdrawal of all of a player's stakes.
std::string Impossible(const BetReply& reply, const BankerLayout& layout);
// A result deals some cards, all of the pack; a snapshot's are of the pack or backs.
std::string Impossible(const RoundResult& result);
std::string Impossible(const RoomData& room);
// A seat of the table, the banker's included where it has one.
std::string ImpossibleSeat(int seat, const BankerLayout& layout);

}  // namespace hall::banker

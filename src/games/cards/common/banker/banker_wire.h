// Turns the banker tables' messages into the family's one form. The records that the tables share (a seat,
// a position with its hand, a bet) have one class; the messages around them are each game's, named by its
// `Wire`, and read here by the members they have in common. Short lists are read as far as they go.
#pragma once

#include <algorithm>

#include "games/cards/common/banker/banker_types.h"
#include "protocol/games/banker_table.pb.h"
#include "protocol/games/room.pb.h"

namespace hall::banker {

// Any game's seat record: each table has its own class with the same members; the banker's rounds are
// read where the class has them.
template <class Seat>
SeatRecord SeatOf(const Seat& seat) {
  SeatRecord record{.code = seat.iret(),
                    .player = seat.iplayerid(),
                    .name = seat.sznickname(),
                    .face = seat.szfaceicon(),
                    .chips = seat.ichips(),
                    .vip = seat.ivip(),
                    .achievement = seat.iachievementid(),
                    .seat = seat.has_iseatid() ? seat.iseatid() : -1};
  if constexpr (requires { seat.igameloop(); }) {
    record.bankerRounds = seat.igameloop();
    record.bankerRoundsMost = seat.imaxgameloop();
  }
  return record;
}

inline Hand HandOf(const pb::PosData& position) {
  return {.cards = {position.cardid().begin(), position.cardid().end()},
          .type = position.has_cardtype() ? position.cardtype() : -1,
          .bets = position.bettingchips(),
          .net = position.winindexmoney()};
}

inline Bet BetOf(const pb::PokerBettingData& bet) {
  return {.area = bet.index(), .amount = bet.chips(), .player = bet.iplayerid()};
}

// Any game's betting request: each bet as an entry, and the flag of a repeat of the last round's bets.
template <class Request>
Request BetRequestOf(const std::vector<Bet>& bets, bool repeat) {
  Request request;
  for (const Bet& bet : bets) {
    pb::PokerBettingData& entry = *request.add_pokerbettingdata();
    entry.set_index(bet.area);
    entry.set_chips(bet.amount);
    if (bet.player > 0) entry.set_iplayerid(bet.player);
  }
  if (repeat) request.set_icontiuebet(true);
  return request;
}

template <class Reply>
BetReply BetReplyOf(const Reply& reply) {
  BetReply form{.code = reply.iret(), .repeat = reply.icontiuebet()};
  for (const pb::PokerBettingData& bet : reply.pokerbettingdata()) form.bets.push_back(BetOf(bet));
  return form;
}

// The room's snapshot with its list of seat records (each game names it after itself); `ownBets` skips the
// list's unused first entry where the game keeps one.
template <class Room, class Seats>
RoomData RoomDataOf(const Room& room, const Seats& seats, int firstOwnEntry) {
  RoomData form{.betting = room.canchips() == 1,
                .secondsLeft = room.ilasttime(),
                .multiple = room.imaxmultiple(),
                .chips = room.curmychip()};
  for (const auto& seat : seats) form.seats.push_back(SeatOf(seat));
  for (const pb::PosData& position : room.posdata()) form.hands.push_back(HandOf(position));
  for (int i = firstOwnEntry; i < room.mybettingchips_size(); ++i)
    form.ownBets.push_back(room.mybettingchips(i));
  return form;
}

template <class Over>
RoundResult RoundResultOf(const Over& over, int firstOwnEntry) {
  RoundResult form;
  if constexpr (requires { over.zhuangnum(); }) form.bankerNet = over.zhuangnum();
  for (const pb::PosData& position : over.posdata()) form.hands.push_back(HandOf(position));
  for (const pb::SitDownBettingData& seat : over.sitdownbettingdata()) {
    SeatResult& result = form.seats.emplace_back(SeatResult{.player = seat.playerid()});
    result.net.assign(seat.betting().begin() + std::min(firstOwnEntry, seat.betting_size()),
                      seat.betting().end());
  }
  for (int i = firstOwnEntry; i < over.betting_size(); ++i) form.ownNet.push_back(over.betting(i));
  return form;
}

}  // namespace hall::banker

/*
 * Turns a snapshot's records into one numbered slot per seat, and reads a banker record as
 * leaving, taking the bank or queueing.
 */
#include "games/cards/common/banker/rules/seats.h"

#include <algorithm>

namespace hall::banker {

std::vector<SeatRecord> SeatsOf(std::span<const SeatRecord> records, int first, int last) {
  std::vector<SeatRecord> seats(static_cast<size_t>(std::max(0, last - first + 1)));
  for (int i = first; i <= last; ++i) seats[static_cast<size_t>(i - first)].seat = i;
  for (const SeatRecord& record : records) {
    if (record.player <= 0 || record.seat < first || record.seat > last) continue;
    // Clearing the player's earlier slot first lets the later record win: player 7 at 2, then 4,
    // leaves 2 empty.
    for (SeatRecord& seat : seats) {
      if (seat.player == record.player) seat = SeatRecord{.seat = seat.seat};
    }
    seats[static_cast<size_t>(record.seat - first)] = record;
  }
  return seats;
}

BankerNews BankerNewsOf(const SeatRecord& record) {
  if (record.seat < 0) return BankerNews::Left;
  return record.code == kNewBanker ? BankerNews::NewBanker : BankerNews::Queued;
}

}  // namespace hall::banker

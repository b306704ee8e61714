// Who sits where at a banker table, from the records the server sends.
#pragma once

#include <span>
#include <vector>

#include "games/cards/common/banker/banker_types.h"

namespace hall::banker {

inline constexpr int kAccepted = 10000, kNewBanker = 60024;

// The seats that a snapshot describes: one record per seat from `first` to `last`, an empty one where nobody
// sits. A player named twice keeps the last seat named, so a player who changed seats sits once.
std::vector<SeatRecord> SeatsOf(std::span<const SeatRecord> records, int first, int last);

// What a record of the banker's seat means: the player took the seat, or only joined the queue.
enum class BankerNews { NewBanker, Queued, Left };
BankerNews BankerNewsOf(const SeatRecord& record);

}  // namespace hall::banker

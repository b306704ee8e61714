// The one form in which every banker table's messages reach the family's core: each game's wire turns its
// own messages into these, so that the core never reads a game's message. Amounts are in thousandths of a
// chip.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace hall::banker {

// A chip placed, taken back or reported; `area` -1 with no amount withdraws all of the player's bets.
struct Bet {
  int area = 0;
  int64_t amount = 0;
  int player = 0;
};

struct BetReply {
  int code = 0;
  std::vector<Bet> bets;
  bool repeat = false;

  bool Withdrawal() const { return !bets.empty() && (bets.front().amount <= 0 || bets.front().area < 0); }
};

// A player at the table, in a seat (or the banker's seat), in the queue, or standing.
struct SeatRecord {
  int code = 0;
  int player = 0;  // 0 for an empty seat
  std::string name, face;
  int64_t chips = 0;
  int vip = 0;
  int achievement = 0;
  int seat = -1;  // -1 for a player who left
  int bankerRounds = 0, bankerRoundsMost = 0;
};

// An entry of a room or a result: a hand's cards and what they make, and for the entry of an area everybody's
// bets on it and the bettors' net. Entry n is area n at every table; Niuniu's banker holds entry 0.
struct Hand {
  std::vector<int> cards;
  int type = -1;
  int64_t bets = 0;
  int64_t net = 0;
};

struct RoomData {
  bool betting = false;
  std::vector<SeatRecord> seats;
  std::vector<Hand> hands;       // by entry: entry n is area n's, the others the game's own hands
  std::vector<int64_t> ownBets;  // by area, in the areas' order
  int secondsLeft = 0;
  int multiple = 0;
  int64_t chips = 0;
};

struct SeatResult {
  int player = 0;
  std::vector<int64_t> net;  // by area
};

struct RoundResult {
  std::vector<Hand> hands;  // by entry, as in `RoomData`
  std::vector<SeatResult> seats;
  std::vector<int64_t> ownNet;  // by area, in the areas' order
  int64_t bankerNet = 0;
};

}  // namespace hall::banker

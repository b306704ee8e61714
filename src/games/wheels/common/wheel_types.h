// What the wheel games say to their servers and hear back, in one form for every game of the family. The
// proxies turn each game's own messages into these at the edge; the round, the windows and the simulators
// know no other. Amounts are thousandths of a chip unless a field says otherwise.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace hall {

// What a round draws, and so what its results name.
enum class WheelDraw {
  Areas,  // areas of the table, and 100 or -100 for the whole table; a wheel of the areas' icons shows it
  Card,   // one card, 1 to 54, whose suit is the area it pays
  Lamps,  // as the areas, shown by a light that runs round a ring of lamps and stops on the drawn one
};

struct AreaAmount {
  int area = 0;
  int64_t amount = 0;

  bool operator==(const AreaAmount&) const = default;
};
using AreaAmounts = std::vector<AreaAmount>;

// One past round: its number and what it drew (areas, or a card).
struct HistoryEntry {
  int periods = 0;
  std::vector<int> results;
  int type = 0;      // the prize pattern, where a game's draws have one
  int multiple = 0;  // the gold shark's multiple, where a game's draws have one

  bool operator==(const HistoryEntry&) const = default;
};
using History = std::vector<HistoryEntry>;

struct WheelRoomData {
  std::vector<int> chipTypes;  // whole chips
  AreaAmounts limits;          // whole chips
  AreaAmounts totals, own;
  AreaAmounts multiples;  // plain numbers
  History history;        // oldest first
  bool canBet = false;
  int lastTime = 0;  // seconds
  int inning = 0, spieltag = 0;
};

struct WheelGameStart {
  int time = 0;  // seconds of betting
  AreaAmounts multiples;
  bool hasMultiples = true;  // false: the room data's multiples hold
  int inning = 0, spieltag = 0;
};

struct WheelOwnBetReply {
  int ret = 0;
  AreaAmounts bets;
  bool whole = false;  // the bets are the player's whole stake of the round, not what this bet added
  std::optional<int64_t> chips;  // the balance afterwards
};

// Areas drawn, or the one card drawn.
struct WheelResult {
  std::vector<int> results;
  bool left = false;  // which of an area's two icons the wheel stops on
  int64_t userWin = 0;
  int type = 0;      // the prize pattern, where a game's draws have one
  int multiple = 0;  // the gold shark's multiple, where a game's draws have one
};

struct WheelAutoReply {
  int ret = 0;
  int count = 0;
};

struct StandingRow {
  int playerId = 0;
  std::string name, head;
  int64_t chips = 0;
};

enum class JsskOperateType { Bet = 1, Double = 2 };

// A change to the own bets of the round that waits for confirmation.
struct PlayerBetStep {
  JsskOperateType type = JsskOperateType::Bet;
  AreaAmount data;     // a bet step's area and amount
  bool iLast = false;  // its bets have been sent and accepted
};

}  // namespace hall

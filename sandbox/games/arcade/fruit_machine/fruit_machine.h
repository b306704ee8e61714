// The fruit machine's server: each player's own machine in the room they joined. A start takes the stake,
// draws the lamps by a prize type and pays each drawn lamp's area stake by the lamp's pay at once; a guess
// doubles the last win that has not been guessed on, or takes it back. Journeys lay the next outcomes:
//
//   sandbox.sgju { lamps = { 22, 5 }, prize = 1 }   -- the next spin's lamps and prize type
//   sandbox.sgju { guess = 9 }                      -- the next number that a guess draws, 1 to 13
//   sandbox.sgju { refuse = "start" }               -- the next start (or "guess") is refused
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "protocol/games/fruit.pb.h"
#include "sandbox/feature.h"

namespace hall::sandbox {

class FruitMachine : public Feature {
 public:
  explicit FruitMachine(Sandbox& sandbox);

  struct Room {
    int id = 0;
    std::vector<int64_t> chips;  // thousandths
    int64_t limit = 0;           // on each area, in thousandths
  };

  // The lamps of a special prize, 3 to 11.
  static std::vector<int> SpecialSet(int prizeType);

 private:
  struct Spin {
    std::vector<int> lamps;
    int prize = 0;
  };
  struct Machine {
    const Room* room = nullptr;
    std::vector<pb::FruitHistroyData> history;
    int periods = 0;
    int64_t unguessed = 0;  // the last win, while no guess has been made on it
  };

  void OnJoin(Client& client, const pb::FruitJoinRoomC2S& request);
  void OnExit(Client& client);
  void OnRoomData(Client& client);
  void OnStart(Client& client, const pb::FruitGameStartC2S& request);
  void OnGuess(Client& client, const pb::FruitGuessC2S& request);
  Spin Draw();

  Server& server_;
  std::map<int32_t, Machine> machines_;  // by account id
  std::deque<Spin> laid_;
  std::deque<int> guesses_;
  bool refuseStart_ = false, refuseGuess_ = false;
};

}  // namespace hall::sandbox

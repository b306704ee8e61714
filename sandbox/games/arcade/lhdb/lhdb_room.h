// The gem-drop game's server: each player's own board in the room they joined. A start takes the stake (the
// single bet times the lines), fills a board of side level + 3 and the rows waiting above it from a seeded
// bag, and plays the round out: every group of four or more gems of a kind joined side by side is a match
// that pays, drill gems that reach the bottom row are collected, the board refills from the waiting rows,
// and so on until nothing matches. Fifteen drill gems finish a level; after level 3 the bonus drop opens with
// its five jar prizes, and its prize takes the place of the points of the three levels. The jackpot grows
// with every stake and is pushed after each round. Leaving with "save" keeps the level; without it the next
// stay starts at level 1. Journeys lay what comes next:
//
//   sandbox.lhdb { gems = { 1, 2, 3, ... } }   -- the next round's gems, the board's row by row from the
//                                              -- bottom, then the waiting rows; the bag adds what is missing
//   sandbox.lhdb { level = 3, drill = 14, points = 5000 }   -- the player's progress, now and on joining
//   sandbox.lhdb { jar = 2 }                   -- the jar of the next bonus drop
//   sandbox.lhdb { refuse = "start" }          -- the next start (or "bonus", or "exit") is refused
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <vector>

#include "engine/base/random.h"
#include "protocol/games/lhdb.pb.h"
#include "sandbox/feature.h"

namespace hall::sandbox {

class LhdbRoom : public Feature {
 public:
  explicit LhdbRoom(Sandbox& sandbox);

  struct Room {
    int id = 0;
    std::vector<int> lines;
    std::vector<int64_t> bets;  // thousandths
  };

  struct Round {
    pb::LhdbGameStartS2C reply;  // the gems and the matches; the figures are the caller's
    int drills = 0;
    int64_t win = 0;
  };
  // Plays a round at `level` for `stake` from the gems `laid` and then the bag.
  static Round PlayRound(Random& chance, int level, int64_t stake, const std::vector<int>& laid);

 private:
  struct Progress {
    int level = 1;
    int drill = 0;
    int64_t points = 0;
  };
  struct Player {
    const Room* room = nullptr;
    Progress progress;
    std::vector<int64_t> prizes;  // the jars' prizes while the bonus drop is open
    int64_t lastStake = 0;
  };

  void OnJoin(Client& client, const pb::LhdbJoinRoomC2S& request);
  void OnExit(Client& client, const pb::LhdbExitRoomC2S& request);
  void OnRoomData(Client& client);
  void OnStart(Client& client, const pb::LhdbGameStartC2S& request);
  void OnLooting(Client& client);
  void OfferBonus(Client& client, Player& player);
  Player& PlayerOf(int32_t id);

  Server& server_;
  std::map<int32_t, Player> players_;  // by account id
  std::deque<std::vector<int>> laid_;
  std::deque<int> jars_;
  std::optional<Progress> laidProgress_;
  int64_t jackpot_ = 0;
  bool refuseStart_ = false, refuseBonus_ = false, refuseExit_ = false;
};

}  // namespace hall::sandbox

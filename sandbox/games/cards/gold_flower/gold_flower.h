// The three-card table's server: a table for each room, and controls for journeys:
//
//   sandbox.gold_flower_deal { hands = { { 1, 14, 27 }, {}, { 5, 18, 9 } } }   -- the next game's hands, by
//   seat
//                                                                              -- from 0; {} draws at random
//   sandbox.gold_flower { house = 2, banker = 0, think = 1.5, wait = 8, turn = 17, restart = 11, follow = 1 }
//   sandbox.gold_flower_moves { seat = 1, moves = { "look", "follow", "compare" } }  -- that house seat's
//   next
//       moves, each of "follow", "raise", "look", "giveup", "compare", "allin" or "think" (chance decides)
//   sandbox.gold_flower_leave { seat = 1 }    -- that house player leaves, during a game or between games
#pragma once

#include <map>
#include <memory>

#include "sandbox/feature.h"
#include "sandbox/games/cards/gold_flower/gold_flower_table.h"

namespace hall::sandbox {

// A move's name in the controls; Think for any other.
GoldFlowerMove GoldFlowerMoveNamed(std::string_view name);

class GoldFlower : public Feature {
 public:
  explicit GoldFlower(Sandbox& sandbox);

 private:
  struct Room {
    int64_t cellScore = 1;  // whole chips
    int64_t minimum = 0;    // thousandths, to sit down
  };

  void OnJoin(Client& client, const pb::GoldFlower_JoinRoomReq& request);
  void OnRoomData(Client& client);
  void OnExit(Client& client);
  void OnAddScore(Client& client, const pb::GoldFlowerUserAddScoreC2S& request);
  void OnCompare(Client& client, const pb::GoldFlowerUserCompareCardC2S& request);
  void OnGiveUp(Client& client);
  void OnLook(Client& client);
  void OnAlwaysFollow(Client& client);
  void OnLeft(Client& client);
  GoldFlowerTable* TableOf(const Account& account);

  Server& server_;
  GoldFlowerRules rules_;
  std::map<int, Room> rooms_;                               // by room id
  std::map<int, std::unique_ptr<GoldFlowerTable>> tables_;  // by room id
  std::map<int32_t, int> joined_;                           // each player's room, by account id
};

}  // namespace hall::sandbox

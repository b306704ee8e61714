// The baccarat server, for as long as the rooms' table lists the game: a table for each room, and controls
// for journeys:
//
//   sandbox.baccarat { cards = { 1, 2, 13, 5 } }  -- the next cards on the shoe, in the order they come out
//   sandbox.baccarat { shuffle = true }           -- a new shoe, and the road starts again
//   sandbox.baccarat { level = 3 }                -- the account reaches that level at the next payout
//   sandbox.baccarat { idle = true }              -- the house's squeezers keep still
#pragma once

#include <map>
#include <memory>

#include "sandbox/feature.h"
#include "sandbox/games/cards/baccarat/baccarat_table.h"

namespace hall::sandbox {

class Baccarat : public Feature {
 public:
  explicit Baccarat(Sandbox& sandbox);

 private:
  void Open(Server& server);
  void Controls();
  void OnJoin(Client& client, const pb::BJL_JoinRoomReq& request);
  void OnLeft(Client& client);
  BaccaratTable* TableOf(const Client& client);
  template <class Request>
  void Forward(MsgID id, void (BaccaratTable::*action)(Account&, const Request&));

  Server* server_ = nullptr;            // none while the lobby does not list the game
  std::map<int, BaccaratRules> rules_;  // by room
  std::map<int, std::unique_ptr<BaccaratTable>> tables_;
  std::map<int32_t, int> rooms_;  // each player's, by account id
  std::vector<int> stacked_;      // for the next table made
  bool idle_ = false;
  bool sideless_ = false;
};

}  // namespace hall::sandbox

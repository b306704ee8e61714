// The landlord server: a table for each room, and controls for journeys:
//
//   sandbox.landlord_deal { hands = { {...}, {...}, {...} }, bottom = { 103, 203, 303 } }  -- the next deal,
//   by seat sandbox.landlord { first = 0, bids = { 0, 1, 2 }, doubles = { 0, 1, 0 }, think = 1 }  -- the
//   house's manners sandbox.landlord_leave { seat = 1 }               -- that house player leaves between
//   deals; another sits down sandbox.landlord_status { seat = 2, status = 1 }  -- that house player drops
//   offline (1) or comes back (0)
#pragma once

#include <map>
#include <memory>

#include "sandbox/feature.h"
#include "sandbox/games/cards/landlord/landlord_table.h"

namespace hall::sandbox {

class FightLandlord : public Feature {
 public:
  explicit FightLandlord(Sandbox& sandbox);

 private:
  void OnJoin(Client& client, const pb::LandlordsJoinRoomC2S& request);
  void OnExit(Client& client);
  void OnRoomData(Client& client);
  void OnOperate(Client& client, const pb::LandlordsPlayerOperateC2S& request);
  void OnPlay(Client& client, const pb::LandlordsPlayerPlayPokerC2S& request);
  void OnContinue(Client& client);
  void OnLeft(Client& client);
  LandlordTable* TableOf(const Account& account);

  Server& server_;
  LandlordRules rules_;
  std::map<int, int64_t> baseBets_;                       // by room
  std::map<int, std::unique_ptr<LandlordTable>> tables_;  // by room
  std::map<int32_t, int> rooms_;                          // each player's, by account id
};

}  // namespace hall::sandbox

// The blackjack server: a table for each room, and controls for journeys:
//
//   sandbox.blackjack { house = 0 }                 -- no house players at tables made from now on
//   sandbox.blackjack_deck { cards = { 1, 10, 0 } }  -- the next cards dealt, before the shoe's
#pragma once

#include <map>
#include <memory>

#include "sandbox/feature.h"
#include "sandbox/games/cards/blackjack/blackjack_table.h"

namespace hall::sandbox {

class BlackJack : public Feature {
 public:
  explicit BlackJack(Sandbox& sandbox);

 private:
  void OnJoin(Client& client, const pb::Blackjack_JoinReq& request);
  void OnBet(Client& client, const pb::Blackjack_BetReq& request);
  void OnInsurance(Client& client);
  void OnOperate(Client& client, const pb::Black_Player_OperateReq& request);
  void OnLeft(Client& client);
  BlackjackTable* TableOf(const Account& account);

  Server& server_;
  BlackjackRules rules_;
  std::map<int, std::unique_ptr<BlackjackTable>> tables_;  // by room
  std::map<int32_t, int> rooms_;                           // each player's, by account id
  std::vector<int> stacked_;                               // for the next table made
};

}  // namespace hall::sandbox

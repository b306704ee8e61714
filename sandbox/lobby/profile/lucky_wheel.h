// The gate's lucky wheel: a free silver spin a few times a day, gold and diamond spins for chips, and the
// records of wins.
#pragma once

#include <map>
#include <vector>

#include "protocol/lobby/lucky_wheel.pb.h"
#include "sandbox/feature.h"

namespace hall::sandbox {

class LuckyWheel : public Feature {
 public:
  explicit LuckyWheel(Sandbox& sandbox);

 private:
  struct Player {
    int freeLeft = 2;
    double nextFreeAt = 0;  // sandbox seconds
    std::vector<pb::UserRecord> own;
  };

  Player& Of(const Account& account);
  void OnFreeCount(Client& client);
  void OnSpin(Client& client, const pb::TurnTableCTS& request);
  int FreeCount(const Player& player) const;
  int SecondsToFree(const Player& player) const;

  std::map<int32_t, Player> players_;
  std::vector<pb::AllUserRecord> everybody_;
  std::vector<pb::UserRecord> bigWins_;
};

}  // namespace hall::sandbox

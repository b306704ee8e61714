// The piggy bank and the gold pig. Both ask with the same two messages, so a player with hammers is taken
// to be at the gold pig and one without at the piggy bank.
#pragma once

#include <map>

#include "sandbox/feature.h"

namespace hall::pb {
class PigBankDataReq;
class ResetPigLevelReq;
class UserPayInfoReq;
}  // namespace hall::pb

namespace hall::sandbox {

class Players;

class Pigs : public Feature {
 public:
  explicit Pigs(Sandbox& sandbox);

 private:
  struct Pots {
    int64_t saved = 30'000 * kChip;  // in the piggy bank: a new player's is full
    int32_t hammers = 0;
  };

  void OnPayInfo(Client& client, const pb::UserPayInfoReq& request);
  void SendPayInfo(const Account& account);
  void OnData(Client& client, const pb::PigBankDataReq& request);
  // Tells the player's client how full the piggy bank now is.
  void PushState(const Account& account);
  void OnStrike(Client& client);
  void OnReset(Client& client, const pb::ResetPigLevelReq& request);
  Pots& PotsOf(const Account& account) { return pots_[account.id]; }

  Players& players_;
  std::map<int32_t, Pots> pots_;
  int64_t minimum_ = 20'000 * kChip;
  int64_t pool_ = 1'000'000 * kChip;  // the gold pig's, shared by all
};

}  // namespace hall::sandbox

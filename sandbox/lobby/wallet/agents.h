// The agent tree: each player's record with the house players as the children of the first one who asks,
// their days of flow and commission, commission cash-outs paid into the game, and commission shares.
#pragma once

#include <map>
#include <vector>

#include "protocol/lobby/agent.pb.h"
#include "protocol/lobby/cash_out.pb.h"
#include "sandbox/feature.h"

namespace hall::sandbox {

class Players;

class Agents : public Feature {
 public:
  explicit Agents(Sandbox& sandbox);

 private:
  void OnList(Client& client);
  void OnCashOut(Client& client, const pb::SQRequestPay& request);
  void OnRecords(Client& client);
  void OnBecome(Client& client);
  void OnShare(Client& client, const pb::SQUnlimitePlayerReward& request);
  pb::SAUnlimitePlayerList& TreeOf(const Account& account);

  Players& players_;
  std::map<int32_t, pb::SAUnlimitePlayerList> trees_;
  std::map<int32_t, std::vector<pb::SAExchangeData>> cash_outs_;
  int64_t next_id_ = 1;
};

}  // namespace hall::sandbox

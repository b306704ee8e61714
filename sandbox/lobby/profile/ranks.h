// The gate's boards: winners, the richest and the bankers, and the player's own standing.
#pragma once

#include "sandbox/feature.h"

namespace hall::pb {
class BJL_RankinglistReq;
class MyRankDataReq;
}  // namespace hall::pb

namespace hall::sandbox {

class Ranks : public Feature {
 public:
  explicit Ranks(Sandbox& sandbox);

 private:
  void OnList(Client& client, const pb::BJL_RankinglistReq& request);
  void OnMine(Client& client, const pb::MyRankDataReq& request);
};

}  // namespace hall::sandbox

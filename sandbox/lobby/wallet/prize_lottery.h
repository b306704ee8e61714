// The prize lottery: tickets (the wallet's points) spent on the wheel, where the sandbox draws a prize, or on
// the exchange's prizes, and the records of both.
#pragma once

#include <map>
#include <vector>

#include "protocol/lobby/prize_lottery.pb.h"
#include "sandbox/feature.h"

namespace hall::sandbox {

class Players;

class PrizeLottery : public Feature {
 public:
  explicit PrizeLottery(Sandbox& sandbox);

 private:
  void OnList(Client& client, const pb::lotterylistReq& request);
  void OnDraw(Client& client, const pb::lotterydrawReq& request);
  void OnContact(Client& client, const pb::lotteryContactinfoReq& request);
  pb::recordinfo Record(const Account& account, const pb::lotteryItem& prize) const;

  Players& players_;
  std::vector<pb::lotteryItem> wheel_, exchange_;
  std::vector<pb::recordinfo> everybody_;
  std::map<int32_t, std::vector<pb::recordinfo>> wins_, exchanged_;
  int draw_cost_ = 10;
  int next_prize_ = -1;  // set by a journey
};

}  // namespace hall::sandbox

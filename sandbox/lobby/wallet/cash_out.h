// Cash-out: each player's bank card and Alipay account, and the chips they have asked to be paid out. The
// fee is stated with a transfer's terms (`Transfers`).
#pragma once

#include <map>
#include <vector>

#include "protocol/lobby/cash_out.pb.h"
#include "sandbox/feature.h"

namespace hall::sandbox {

class Players;

class CashOut : public Feature {
 public:
  explicit CashOut(Sandbox& sandbox);

 private:
  void OnBind(Client& client, const pb::SQBindPay& request);
  void OnRequest(Client& client, const pb::SQRequestPay& request);
  void OnList(Client& client);

  Players& players_;
  std::map<int32_t, std::vector<pb::SAExchangeData>> records_;
  int64_t next_id_ = 1;
};

}  // namespace hall::sandbox

// Gift codes: each pays its chips once to each player, within a daily limit.
#pragma once

#include <map>
#include <set>
#include <string>

#include "sandbox/feature.h"

namespace hall::pb {
class SQRedeemCode;
}

namespace hall::sandbox {

class Players;

class GiftCodes : public Feature {
 public:
  explicit GiftCodes(Sandbox& sandbox);

 private:
  void OnRedeem(Client& client, const pb::SQRedeemCode& request);

  Players& players_;
  std::map<std::string, int64_t> codes_;  // chips, by code
  std::set<std::pair<int32_t, std::string>> used_;
};

}  // namespace hall::sandbox

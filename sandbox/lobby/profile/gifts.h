// The chips that the gate gives away: online free chips at intervals, and the VIP gift and extra reward.
#pragma once

#include <map>

#include "sandbox/feature.h"

namespace hall::sandbox {

class Gifts : public Feature {
 public:
  explicit Gifts(Sandbox& sandbox);

 private:
  struct FreeChips {
    int taken = 0;
    double nextAt = 0;  // sandbox seconds
  };

  FreeChips& Free(const Account& account);
  void OnFreeInfo(Client& client);
  void OnFreeClaim(Client& client);
  void OnVipGift(Client& client);
  void OnVipExtra(Client& client);

  std::map<int32_t, FreeChips> free_;
  std::map<int32_t, int64_t> extra_;  // VIP extra rewards waiting, by player
};

}  // namespace hall::sandbox

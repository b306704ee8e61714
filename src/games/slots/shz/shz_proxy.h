// The Shz machine's own link to its server: the marquee's rounds (4010, answered by 4011) and the dice
// double-up (4012, answered by 4013). Spins and entering go through the slot engine's proxy.
#pragma once

#include <memory>

#include "net/net_proxy.h"

namespace hall {

namespace pb {
class MarqueeSpinReQ;
class MarqueeSpinRes;
class CompareReQ;
class CompareRes;
}  // namespace pb

namespace ShzNoti {
inline constexpr char SLOTS_MARQUEE_RES[] = "SLOTS_MARQUEE_RES";
inline constexpr char SLOTS_COMPARE_RES[] = "SLOTS_COMPARE_RES";
inline constexpr char SLOTS_EXIT_COMPARE_[] = "SLOTS_EXIT_COMPARE_";
}  // namespace ShzNoti

class ShzProxy : public NetProxy {
 public:
  static constexpr char NAME[] = "ShzProxy";
  // The one made last, through which the panels send.
  static ShzProxy* instances();

  ShzProxy();
  ~ShzProxy() override;

  void SendMaryReQ(const pb::MarqueeSpinReQ& request);
  void SendCompareReQ(const pb::CompareReQ& request);

  // A failed marquee round is dropped; a dice round goes to the panel, which takes its chips if it accepts
  // it.
  bool marqueeSpinRes(std::shared_ptr<const pb::MarqueeSpinRes> reply);
  bool compareRes(std::shared_ptr<const pb::CompareRes> reply);
};

}  // namespace hall

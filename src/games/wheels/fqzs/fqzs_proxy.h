// Fqzs's table and its link to the server: eleven areas (animals, the two kinds and the shark), bets as
// text, a toast for each bet the server takes, and a history that records the shark and its multiple.
#pragma once

#include "games/wheels/common/wheel_proxy_of.h"
#include "games/wheels/fqzs/fqzs_wire.h"

namespace hall {

const WheelSetup& FqzsSetup();

class FqzsProxy : public WheelProxyOf<FqzsWire> {
 public:
  static constexpr char NAME[] = "FqzsProxy";
  FqzsProxy() : WheelProxyOf(FqzsSetup()) {}
  // The registered one, or null.
  static FqzsProxy* instance();
};

}  // namespace hall

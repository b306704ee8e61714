// The red-black table's network side, on ids 61001 to 61010.
#pragma once

#include "games/cards/common/banker/duel_proxy.h"
#include "games/cards/red_black/red_black_wire.h"

namespace hall {

class HHDZProxy : public DuelProxy<HHDZProxy, RedBlackWire> {
 public:
  static constexpr char NAME[] = "HHDZProxy";
};

}  // namespace hall

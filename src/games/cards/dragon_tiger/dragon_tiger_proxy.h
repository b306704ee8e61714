// The dragon-tiger table's network side, on ids 62001 to 62010.
#pragma once

#include "games/cards/common/banker/duel_proxy.h"
#include "games/cards/dragon_tiger/dragon_tiger_wire.h"

namespace hall {

class DragonTigerProxy : public DuelProxy<DragonTigerProxy, DragonTigerWire> {
 public:
  static constexpr char NAME[] = "DragonTigerProxy";
};

}  // namespace hall

// Niuniu's room: four areas against the banker's hand, the bull hands judged by the sandbox's own rules.
#pragma once

#include "games/cards/niuniu/niuniu_wire.h"
#include "sandbox/games/cards/banker/banker_room.h"

namespace hall::sandbox {

class NiuniuRoom : public BankerRoom<NiuniuWire> {
 public:
  static constexpr char kMode[] = "BaiRenNiuNiu";

  explicit NiuniuRoom(Sandbox& sandbox);
};

}  // namespace hall::sandbox

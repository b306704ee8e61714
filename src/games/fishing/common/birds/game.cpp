#include "games/fishing/common/birds/game.h"

#include "engine/base/type.h"

namespace hall {

float BirdMultiple(int64_t chips, int64_t price) {
  return price > 0 ? static_cast<float>(chips) / static_cast<float>(price) : 0;
}

void BirdGame::Describe(Type<BirdGame>& type) { type.Base<HallGame>(); }

}  // namespace hall

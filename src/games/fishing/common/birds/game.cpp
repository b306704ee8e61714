#include "games/fishing/common/birds/game.h"

#include "engine/base/type.h"

namespace hall {

float BirdMultiple(int64_t chips, int64_t price) {
  return price > 0 ? static_cast<float>(chips) / static_cast<float>(price) : 0;
}

// The lightning of a buff strikes from the clouds above the middle of the sky.
void BirdGame::OnStart() {
  HallGame::OnStart();
  mBuff1Pos = {kSeaSize.x / 2, kSeaSize.y - 20};
}

void BirdGame::Describe(Type<BirdGame>& type) { type.Base<HallGame>(); }

}  // namespace hall

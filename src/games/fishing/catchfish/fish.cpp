/*
 * Gives CatchFish's fish their view and lets a hit boss cry out about one time in ten, before the
 * common hit handling runs.
 */
#include "games/fishing/catchfish/fish.h"

#include "core/services/audio_manager.h"
#include "engine/base/random.h"

namespace hall {
namespace {

constexpr float kBossCryChance = 0.1f;
// Each number completes a sound name, so 9 plays "peiyin_hitFish9".
constexpr int kBossCries[] = {9, 16, 17, 18};

}  // namespace

FishView& CFFishMgr::AddView(Object& holder) { return holder.AddComponent<CatchFishFishBase>(); }

void CatchFishFishBase::OnHit() {
  Random& random = The<Random>();
  if (fish()->kind() == FishKind::kBoss && random.Chance(kBossCryChance)) {
    AudioManager::Ins().play(fmt::format("peiyin_hitFish{}", random.Pick(kBossCries)));
  }
  ModelFishView::OnHit();
}

}  // namespace hall

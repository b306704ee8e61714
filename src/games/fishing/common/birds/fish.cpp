/*
 * Gives a bird the effect of its spawn tag when it enters and takes it away when it is caught or
 * retires.
 */
#include "games/fishing/common/birds/fish.h"

#include "games/fishing/common/room/fishing_game.h"
#include "games/fishing/common/sea/fish.h"
#include "ui/effects/ui_fx.h"

namespace hall {

void BirdFishView::OnEntered() {
  LineageFishView::OnEntered();
  // Dropped before the tag is looked at, so that a view that enters again without an effect does
  // not keep the old one.
  DropEffect();
  const int id = TagEffect(fish()->getTag());
  if (id <= 0) return;
  const FishingGame* game = FishingGame::Current();
  tagEffect_ = AUIFxManager::PlayUIFx(id, object(), false, game ? game->setup().bundle : std::string());
  if (!tagEffect_) return;
  tagEffect_->SetLocalXY(Vec2(0));
  tagEffect_->SetActive(true);
}

// Its effect goes with its catch, not with its fall.
void BirdFishView::OnDead(int catchTag) {
  LineageFishView::OnDead(catchTag);
  DropEffect();
}

void BirdFishView::OnRetired() {
  LineageFishView::OnRetired();
  DropEffect();
}

void BirdFishView::DropEffect() {
  if (tagEffect_) AUIFxManager::CancelUIFx(tagEffect_);
  // Once cleared, a retirement after a catch cancels nothing twice.
  tagEffect_ = nullptr;
}

}  // namespace hall

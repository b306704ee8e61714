/*
 * Supplies the view for SeaKing's fish, which leaves octopuses unturned on their path and plays a
 * strike on demand.
 */
#include "games/fishing/seaking/fish.h"

#include "engine/animation/animator.h"
#include "engine/base/type.h"
#include "resources/tables/fishing_rows.pb.h"

namespace hall {

FishView& CSeaFishMgr::AddView(Object& holder) { return holder.AddComponent<SeaFishFishBase>(); }

bool SeaFishFishBase::TurnsWithPath() const {
  return !fish() || !SeaKingFish::IsOctopus(fish()->data().iid());
}

// Does nothing unless the view has both an animator and a fish that is moving.
void SeaFishFishBase::Attack() {
  if (Animator* anim = animator(); anim && fish() && fish()->IsMoving()) anim->SetTrigger("Attack");
}

void SeaFishFishBase::Describe(Type<SeaFishFishBase>& type) {
  type.Base<FishView>().Method("Attack", &SeaFishFishBase::Attack);
}

}  // namespace hall

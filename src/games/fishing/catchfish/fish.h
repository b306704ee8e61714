// How CatchFish shows its fish: a model with the clips "Swim" and "Dead", which blushes when it is hit, and a
// boss that cries out now and then.
#pragma once

#include "games/fishing/common/view/model_fish.h"
#include "games/fishing/common/view/touch.h"

namespace hall {

class CFFishMgr : public ModelFishManager {
 protected:
  FishView& AddView(Object& holder) override;
};

class CatchFishPointer : public FishPointer {};

class CatchFishFishBase : public ModelFishView {
 protected:
  void OnHit() override;
  void MakeTouchable(Object& mesh) override { mesh.GetOrAddComponent<CatchFishPointer>(); }
};

}  // namespace hall

// The birds of a bird table: a bird that carries a buff, or a rare one, wears its effect while it flies.
#pragma once

#include "games/fishing/common/lineage/fish.h"

namespace hall {

class BirdFishView : public LineageFishView {
 protected:
  // The effect that a bird of that spawn tag wears, or 0.
  virtual int TagEffect(int tag) const = 0;

  void OnEntered() override;
  void OnDead(int catchTag) override;
  void OnRetired() override;

 private:
  void DropEffect();

  Ref<Object> tagEffect_;
};

}  // namespace hall

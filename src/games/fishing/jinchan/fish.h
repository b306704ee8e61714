// How JinChan shows its fish: models of its bundle.
#pragma once

#include "games/fishing/common/lineage/fish.h"

namespace hall {

class CJinChanFishMgr : public ModelFishManager {
 protected:
  FishView& AddView(Object& holder) override;
};

class JinChanFishBase : public LineageFishView {};

}  // namespace hall

/*
 * Gives each fish's holder the JinChan view, which adds nothing to the lineage's.
 */
#include "games/fishing/jinchan/fish.h"

namespace hall {

FishView& CJinChanFishMgr::AddView(Object& holder) { return holder.AddComponent<JinChanFishBase>(); }

}  // namespace hall

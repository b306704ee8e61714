// The SeaKing help: a page each for the ordinary fish, the bosses, the special catches and the skills.
#pragma once

#include "games/fishing/common/lineage/help.h"

namespace hall {

// The buffs that it lists are those marked for it, and a fish is listed once however many rows share its
// name.
class SeaKingHelpWindow : public LineageHelpWindow {
 protected:
  bool HasSkillsPage() const override { return true; }
  bool ListsMarkedBuffsOnly() const override { return true; }
  bool ListsEachNameOnce() const override { return true; }
};

class SeaKingFishItem : public LineageFishItem {};

class SeaKingInfoItem : public LineageInfoItem {};

}  // namespace hall

// The window over the CatchBird sky, and its help of four pages.
#pragma once

#include "games/fishing/common/birds/window.h"
#include "games/fishing/common/lineage/help.h"

namespace hall {

class CatchBirdWindow : public BirdWindow {
 protected:
  std::string_view HelpKey() const override { return "CatchBirdHelp"; }
  std::string_view MediatorName() const override { return "CatchBirdWindowMediator"; }
};

// The ordinary birds, the bosses, every buff in table order, and the skills.
class CatchBirdHelpWindow : public LineageHelpWindow {
 protected:
  bool HasSkillsPage() const override { return true; }
  bool ListsMarkedBuffsOnly() const override { return false; }
};

class CatchBirdFishItem : public LineageFishItem {};

class CatchBirdBuffItem : public LineageInfoItem {};

}  // namespace hall

// The window over the JinChan sea: the lineage's, whose boss leaving takes its scenery with it, and whose
// help has three pages.
#pragma once

#include "games/fishing/common/lineage/help.h"
#include "games/fishing/common/lineage/window.h"

namespace hall {

class JinChanWindow : public LineageWindow {
 public:
  void ShowBossOutFx() override;

 protected:
  std::string_view HelpKey() const override { return "JinChanHelp"; }
  std::string_view MediatorName() const override { return "JinChanWindowMediator"; }
};

// Every buff, in table order, and no page of skills.
class JinChanHelpWindow : public LineageHelpWindow {
 protected:
  bool HasSkillsPage() const override { return false; }
  bool ListsMarkedBuffsOnly() const override { return false; }
};

class JinChanFishItem : public LineageFishItem {};

class JinChanBuffItem : public LineageInfoItem {};

}  // namespace hall

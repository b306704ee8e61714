// The window over the SeaKing sea: the lineage's, with the tip of a boss that swims away, the warning of a
// giant and the pay of a fish that strikes back.
#pragma once

#include "games/fishing/common/lineage/window.h"

namespace hall {

class SeaKingWindow : public LineageWindow {
 public:
  void ShowBossOutFx() override;
  void ShowSmallBossAppearTip(int fishid);
  // What a fish that strikes back pays the player, shown where it is.
  void ShowChipsGet(int playerid, int64_t chips, const SeaFish& fish);

  static void Describe(Type<SeaKingWindow>& type);

 protected:
  std::string_view HelpKey() const override { return "SeaKingHelp"; }
  std::string_view MediatorName() const override { return "SeaKingWindowMediator"; }

  void OnCreate() override;

 private:
  Ref<Object> bossOutTip_, smallBossAppearTip_;
};

}  // namespace hall

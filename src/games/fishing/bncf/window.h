// The window over the Bncf sky: the bird window's, whose phoenixes fly over the table when they are caught,
// in their turn with its banners, and pay out when they have flown, and whose boss leaves with the flock's
// migration; and its help.
#pragma once

#include "games/fishing/common/birds/window.h"
#include "games/fishing/common/lineage/help.h"

namespace hall {

class BncfWindow : public BirdWindow {
 public:
  void ShowBossOutFx() override;

  static void Describe(Type<BncfWindow>& type);

 protected:
  std::string_view HelpKey() const override { return "BncfHelp"; }
  std::string_view MediatorName() const override { return "BncfWindowMediator"; }
  void ShowCatchOf(const SeaFish& fish, BirdSeat& seat, int64_t chips, float multiple,
                   int specialType) override;

 private:
  void FlyPhoenix(const SeaFish& fish, BirdSeat& seat, int64_t chips, float seconds);
  void ReleasePhoenix(int id, Vec2 place, Ref<BirdSeat> seat, std::string tip, int64_t chips);
  Ref<Object> PhoenixOf(int id) const;

  Ref<Object> fengHuangAnim_, chiYanFengHuangAnim_, tianRuiFengHuangAnim_;
  // The phoenixes caught so far, which tells one flight's turn from another's.
  int phoenixes_ = 0;
};

class BncfHelpWindow : public LineageHelpWindow {
 protected:
  bool HasSkillsPage() const override { return true; }
  bool ListsMarkedBuffsOnly() const override { return false; }
};

class BncfFishItem : public LineageFishItem {};

class BncfBuffItem : public LineageInfoItem {};

}  // namespace hall

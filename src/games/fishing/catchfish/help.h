// The CatchFish help: a page each for the fish, the buffs, the skills and the weapons.
#pragma once

#include "games/fishing/common/window/help_window.h"

namespace hall {

class Label;
class Sprite;

enum class E_CFHTogType { E_Fish, E_Buff, E_Skill, E_Weapon, E_Count };

class CatchFishHelpWindow : public FishingHelpWindow {
 protected:
  std::vector<LoopItems> InitScrollData() const override;
};

class CFHFishItem : public FishHelpItem {};

// An icon, a name in the current language and a description.
class DescribedHelpItem : public HelpItem {
 public:
  static void Describe(Type<DescribedHelpItem>& type);

 protected:
  void Fill(const std::string& icon, const std::string& name, int description);

 private:
  Ref<Sprite> icon_, name_;
  Ref<Label> info_;
};

class CFHBuffItem : public DescribedHelpItem {
 public:
  void SetItemInfo(LoopItemData& data) override;
};

class CFHSkillItem : public DescribedHelpItem {
 public:
  void SetItemInfo(LoopItemData& data) override;
};

class CFHWeaponItem : public DescribedHelpItem {
 public:
  void SetItemInfo(LoopItemData& data) override;
};

}  // namespace hall

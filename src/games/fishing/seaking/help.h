// The SeaKing help: a page each for the ordinary fish, the bosses, the special catches and the skills.
#pragma once

#include "games/fishing/common/window/help_window.h"

namespace hall {

struct FishingSetup;

enum class SeaKingHelpPage { Normal, Boss, Special, Skills, Count };

// The fish rows of a page of fish, in table order; none for the other pages.
std::vector<rows::FishRow> FishOfPage(const FishingSetup& setup, SeaKingHelpPage page);
// The buffs that the help lists.
std::vector<rows::BuffRow> ListedBuffs(const FishingSetup& setup);

class SeaKingHelpWindow : public FishingHelpWindow {
 protected:
  std::vector<LoopItems> InitScrollData() const override;
};

class SeaKingFishItem : public FishHelpItem {};

// A buff or a skill: its icon, its name and what it does, in the current language.
class SeaKingInfoItem : public HelpItem {
 public:
  void SetItemInfo(LoopItemData& data) override;

  static void Describe(Type<SeaKingInfoItem>& type);

 private:
  Ref<Sprite> icon_;
  Ref<Label> name_, info_;
};

}  // namespace hall

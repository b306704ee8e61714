// The help of a game of the lineage: a page each for the ordinary fish, the bosses and the special catches,
// and in some games one for the skills.
#pragma once

#include "games/fishing/common/window/help_window.h"

namespace hall {

struct FishingSetup;

enum class LineageHelpPage { Normal, Boss, Special, Skills };

// The fish rows of a page of fish, in table order; none for the other pages.
std::vector<rows::FishRow> FishOfPage(const FishingSetup& setup, LineageHelpPage page);
// The buffs that the help lists, in table order: those marked for it, or all.
std::vector<rows::BuffRow> ListedBuffs(const FishingSetup& setup, bool markedOnly);

class LineageHelpWindow : public FishingHelpWindow {
 protected:
  std::vector<LoopItems> InitScrollData() const override;
  virtual bool HasSkillsPage() const = 0;
  virtual bool ListsMarkedBuffsOnly() const = 0;
};

// A buff or a skill: its icon, its name and what it does, in the current language. A buff row names them by
// text id, or with the words themselves.
class LineageInfoItem : public HelpItem {
 public:
  void SetItemInfo(LoopItemData& data) override;

  static void Describe(Type<LineageInfoItem>& type);

 private:
  Ref<Sprite> icon_;
  Ref<Label> name_, info_;
};

}  // namespace hall

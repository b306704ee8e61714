// The help of a game of the lineage: a page each for the ordinary fish, the bosses and the special catches,
// and in some games one for the skills.
#pragma once

#include "games/fishing/common/window/help_window.h"

namespace hall {

struct FishingSetup;

enum class LineageHelpPage { Normal, Boss, Special, Skills };

// The fish rows of a page of fish: the ordinary page holds the small fish and then the big ones, the bosses'
// page the bosses, each in table order; special fish are on neither. With `namesOnce` a fish is the first row
// of its name, wherever in the table that is. None for the other pages.
std::vector<rows::FishRow> FishOfPage(const FishingSetup& setup, LineageHelpPage page, bool namesOnce);
// The buffs that the help lists, in table order: those marked for it, or all.
std::vector<rows::BuffRow> ListedBuffs(const FishingSetup& setup, bool markedOnly);

class LineageHelpWindow : public FishingHelpWindow {
 protected:
  std::vector<LoopItems> InitScrollData() const override;
  virtual bool HasSkillsPage() const = 0;
  virtual bool ListsMarkedBuffsOnly() const = 0;
  // Whether rows that share a name show as one fish.
  virtual bool ListsEachNameOnce() const { return false; }
};

// A fish's cell: its icon, its multiple or their range, and its name. A row without a range leaves the
// cell's words as its template has them.
class LineageFishItem : public HelpItem {
 public:
  void SetItemInfo(LoopItemData& data) override;

  static void Describe(Type<LineageFishItem>& type);

 private:
  Ref<Sprite> icon_;
  Ref<Label> multiple_, name_;
  std::optional<std::pair<std::string, std::string>> templateWords_;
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

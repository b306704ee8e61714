/*
 * Fills the help pages from the same tables that the game itself is set up with. InitScrollData
 * makes one list per page, in the order of E_CFHTogType, and each item casts its data back to the
 * row type of its list and hands picture, name and text to the shared Fill.
 */
#include "games/fishing/catchfish/help.h"

#include "engine/base/type.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "games/fishing/catchfish/game.h"
#include "resources/tables/fishing_columns.h"
#include "resources/tables/fishing_rows.pb.h"
#include "ui/language/lan_util.h"

namespace hall {
namespace {

using CFHBuffItemData = LoopItem<rows::BuffRow>;
using CFHSkillItemData = LoopItem<rows::SkillRow>;
using CFHWeaponItemData = LoopItem<rows::WeaponRow>;

// Neighbours that share a bullet appear once.
std::vector<rows::WeaponRow> DistinctWeapons(const FishingSetup& setup) {
  std::vector<rows::WeaponRow> weapons;
  for (const rows::WeaponRow& row : setup.weapons->getLstItems()) {
    // Only the last row kept is compared, so the bullets a, a, b, a give a, b, a. The first row of
    // a run stands for the whole run.
    if (weapons.empty() || weapons.back().szbulletresname() != row.szbulletresname()) weapons.push_back(row);
  }
  return weapons;
}

}  // namespace

std::vector<LoopItems> CatchFishHelpWindow::InitScrollData() const {
  const FishingSetup setup = CatchFishGame::Constants();
  return {LoopItemsOf<FishHelpItem::Data>(setup.fishes->getLstItems()),
          LoopItemsOf<CFHBuffItemData>(setup.buffs->getLstItems()),
          LoopItemsOf<CFHSkillItemData>(setup.skills->getLstItems()),
          LoopItemsOf<CFHWeaponItemData>(DistinctWeapons(setup))};
}

void DescribedHelpItem::Fill(const std::string& icon, const std::string& name, int description) {
  const FishingSetup setup = CatchFishGame::Constants();
  icon_->SetPicture(setup.LoadPicture(icon));
  // The name is a picture, one per language: its path ends in the language's number, so "name_"
  // becomes "name_2" for language 2. The native size is taken afterwards, so that it is that of
  // the new picture.
  name_->SetPicture(setup.LoadPicture(name + std::to_string(LanUtil::CurrentLanguage())));
  name_->SetNativeSize();
  info_->SetText(LanUtil::getValue(description));
}

void CFHBuffItem::SetItemInfo(LoopItemData& data) {
  // The type named here must be the one InitScrollData wrapped the rows in; the skill and weapon
  // items follow the same rule.
  const rows::BuffRow& buff = data.As<CFHBuffItemData>().data;
  Fill(buff.szimgpath(), buff.szname(), buff.iinfo());
}

void CFHSkillItem::SetItemInfo(LoopItemData& data) {
  const rows::SkillRow& skill = data.As<CFHSkillItemData>().data;
  Fill(skill.szimgpath(), skill.szskillname(), skill.iskillinfo());
}

void CFHWeaponItem::SetItemInfo(LoopItemData& data) {
  const rows::WeaponRow& weapon = data.As<CFHWeaponItemData>().data;
  Fill(weapon.sziconpath(), weapon.szname(), weapon.idescription());
}

void DescribedHelpItem::Describe(Type<DescribedHelpItem>& type) {
  using Self = DescribedHelpItem;
  type.Field("img_Icon", &Self::icon_).Field("img_name", &Self::name_).Field("txt_Info", &Self::info_);
}

}  // namespace hall

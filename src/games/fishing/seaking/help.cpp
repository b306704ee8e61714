/*
 * Fills the help window's lists from the game's tables and draws the entries for buffs and skills.
 * Fish are split into ordinary ones and bosses, buffs are filtered by a mark in their row, and
 * skills are listed whole. Each row travels inside a loop item, whose type later tells the entry
 * how to draw it.
 */
#include "games/fishing/seaking/help.h"

#include "engine/base/type.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "games/fishing/seaking/game.h"
#include "resources/tables/fishing_rows.pb.h"
#include "ui/language/lan_util.h"

namespace hall {
namespace {

constexpr char kListed[] = "Valid";

using BuffData = LoopItem<rows::BuffRow>;
using SkillData = LoopItem<rows::SkillRow>;

}  // namespace

// Keeps the table's order and returns copies of the rows. A page other than Normal or Boss yields
// an empty list.
std::vector<rows::FishRow> FishOfPage(const FishingSetup& setup, SeaKingHelpPage page) {
  std::vector<rows::FishRow> fish;
  for (const rows::FishRow& row : setup.fishes->getLstItems()) {
    const bool boss = row.ikind() == FishKind::kBoss;
    if ((page == SeaKingHelpPage::Boss && boss) || (page == SeaKingHelpPage::Normal && !boss))
      fish.push_back(row);
  }
  return fish;
}

std::vector<rows::BuffRow> ListedBuffs(const FishingSetup& setup) {
  std::vector<rows::BuffRow> buffs;
  // Only an exact match counts: a row marked "valid" would be left out.
  std::ranges::copy_if(setup.buffs->getLstItems(), std::back_inserter(buffs),
                       [](const rows::BuffRow& row) { return row.szsignpath() == kListed; });
  return buffs;
}

// The order is fixed: ordinary fish, bosses, buffs, skills.
std::vector<LoopItems> SeaKingHelpWindow::InitScrollData() const {
  const FishingSetup setup = SeaKingGame::Constants();
  return {LoopItemsOf<FishHelpItem::Data>(FishOfPage(setup, SeaKingHelpPage::Normal)),
          LoopItemsOf<FishHelpItem::Data>(FishOfPage(setup, SeaKingHelpPage::Boss)),
          LoopItemsOf<BuffData>(ListedBuffs(setup)), LoopItemsOf<SkillData>(setup.skills->getLstItems())};
}

// Data of neither type leaves the entry showing what it showed before.
void SeaKingInfoItem::SetItemInfo(LoopItemData& data) {
  const FishingSetup setup = SeaKingGame::Constants();
  if (const auto* buff = dynamic_cast<const BuffData*>(&data)) {
    icon_->SetPicture(setup.LoadPicture(buff->data.szimgpath()));
    name_->SetText(LanUtil::getValue(buff->data.iname()));
    info_->SetText(LanUtil::getValue(buff->data.iinfo()));
  } else if (const auto* skill = dynamic_cast<const SkillData*>(&data)) {
    icon_->SetPicture(setup.LoadPicture(skill->data.szimgpath()));
    // A skill's row holds only the id of its description, and its name is the text after it:
    // description 500 goes with name 501.
    name_->SetText(LanUtil::getValue(skill->data.iskillinfo() + 1));
    info_->SetText(LanUtil::getValue(skill->data.iskillinfo()));
  }
}

void SeaKingInfoItem::Describe(Type<SeaKingInfoItem>& type) {
  type.Field("img_Icon", &SeaKingInfoItem::icon_).Field("txt_Name", &SeaKingInfoItem::name_);
  type.Field("txt_Info", &SeaKingInfoItem::info_);
}

}  // namespace hall

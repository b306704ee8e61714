#include "games/fishing/common/lineage/help.h"

#include "engine/base/type.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "games/fishing/common/lineage/game.h"
#include "resources/tables/fishing_rows.pb.h"
#include "ui/language/lan_util.h"

namespace hall {
namespace {

constexpr char kListed[] = "Valid";

using BuffData = LoopItem<rows::BuffRow>;
using SkillData = LoopItem<rows::SkillRow>;

const FishingSetup* RunningSetup() {
  const LineageGame* game = LineageGame::instance();
  return game ? &game->setup() : nullptr;
}

void ShowWords(Label& label, int textId, const std::string& words) {
  textId != 0 ? label.SetText(LanUtil::getValue(textId)) : label.SetLiteral(words);
}

}  // namespace

std::vector<rows::FishRow> FishOfPage(const FishingSetup& setup, LineageHelpPage page) {
  std::vector<rows::FishRow> fish;
  for (const rows::FishRow& row : setup.fishes->getLstItems()) {
    const bool boss = row.ikind() == FishKind::kBoss;
    if ((page == LineageHelpPage::Boss && boss) || (page == LineageHelpPage::Normal && !boss))
      fish.push_back(row);
  }
  return fish;
}

std::vector<rows::BuffRow> ListedBuffs(const FishingSetup& setup, bool markedOnly) {
  std::vector<rows::BuffRow> buffs;
  std::ranges::copy_if(setup.buffs->getLstItems(), std::back_inserter(buffs),
                       [&](const rows::BuffRow& row) { return !markedOnly || row.szsignpath() == kListed; });
  return buffs;
}

std::vector<LoopItems> LineageHelpWindow::InitScrollData() const {
  const FishingSetup* setup = RunningSetup();
  if (!setup) return {};
  std::vector<LoopItems> pages{LoopItemsOf<FishHelpItem::Data>(FishOfPage(*setup, LineageHelpPage::Normal)),
                               LoopItemsOf<FishHelpItem::Data>(FishOfPage(*setup, LineageHelpPage::Boss)),
                               LoopItemsOf<BuffData>(ListedBuffs(*setup, ListsMarkedBuffsOnly()))};
  if (HasSkillsPage()) pages.push_back(LoopItemsOf<SkillData>(setup->skills->getLstItems()));
  return pages;
}

void LineageInfoItem::SetItemInfo(LoopItemData& data) {
  const FishingSetup* setup = RunningSetup();
  if (!setup) return;
  if (const auto* buff = dynamic_cast<const BuffData*>(&data)) {
    icon_->SetPicture(setup->LoadPicture(buff->data.szimgpath()));
    ShowWords(*name_, buff->data.iname(), buff->data.szname());
    ShowWords(*info_, buff->data.iinfo(), buff->data.szinfo());
  } else if (const auto* skill = dynamic_cast<const SkillData*>(&data)) {
    icon_->SetPicture(setup->LoadPicture(skill->data.szimgpath()));
    // A skill named by words of its own has no text id.
    const int text = skill->data.iskillinfo();
    ShowWords(*name_, text != 0 ? text + 1 : 0, skill->data.szskillname());
    ShowWords(*info_, text, skill->data.szskillinfo());
  }
}

void LineageInfoItem::Describe(Type<LineageInfoItem>& type) {
  type.Field("img_Icon", &LineageInfoItem::icon_).Field("txt_Name", &LineageInfoItem::name_);
  type.Field("txt_Info", &LineageInfoItem::info_);
}

}  // namespace hall

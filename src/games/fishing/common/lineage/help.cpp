/*
 * Fills the help window from the running game's tables and draws its cells. InitScrollData turns
 * table rows into one list of items per page, and the SetItemInfo methods later show one item each
 * in a cell. Both stages ask RunningSetup afresh for the setup, so without a running game there
 * are no pages, and cells do without what they would load from it.
 */
#include "games/fishing/common/lineage/help.h"

#include <set>

#include "engine/base/type.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "games/fishing/common/lineage/game.h"
#include "resources/tables/fishing_columns.h"
#include "resources/tables/fishing_rows.pb.h"
#include "ui/language/lan_util.h"

namespace hall {
namespace {

constexpr char kListed[] = "Valid";

using BuffData = LoopItem<rows::BuffRow>;
using SkillData = LoopItem<rows::SkillRow>;

// The pointer is into the running game, so callers use it at once and don't keep it.
const FishingSetup* RunningSetup() {
  const LineageGame* game = LineageGame::instance();
  return game ? &game->setup() : nullptr;
}

// Id 0 means the row has no text id, and its own words are shown as they stand.
void ShowWords(Label& label, int textId, const std::string& words) {
  textId != 0 ? label.SetText(LanUtil::getValue(textId)) : label.SetLiteral(words);
}

}  // namespace

std::vector<rows::FishRow> FishOfPage(const FishingSetup& setup, LineageHelpPage page, bool namesOnce) {
  std::vector<rows::FishRow> shown;
  std::set<std::string> names;
  for (const rows::FishRow& row : setup.fishes->getLstItems()) {
    // A name counts as taken whatever the kind of its first row. If a small fish and a later boss
    // share a name, only the small row is kept, and the boss is missing from the bosses' page too.
    if (!namesOnce || names.insert(row.szname()).second) shown.push_back(row);
  }
  std::vector<int> kinds;
  if (page == LineageHelpPage::Normal) kinds = {FishKind::kSmall, FishKind::kBig};
  if (page == LineageHelpPage::Boss) kinds = {FishKind::kBoss};
  std::vector<rows::FishRow> fish;
  // One pass per kind puts small fish before big ones: rows big A, small B, big C come out as B,
  // A, C. A page without kinds makes no pass and stays empty.
  for (const int kind : kinds) {
    std::ranges::copy_if(shown, std::back_inserter(fish),
                         [kind](const auto& row) { return row.ikind() == kind; });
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
  const bool once = ListsEachNameOnce();
  std::vector<LoopItems> pages{
      LoopItemsOf<FishHelpItem::Data>(FishOfPage(*setup, LineageHelpPage::Normal, once)),
      LoopItemsOf<FishHelpItem::Data>(FishOfPage(*setup, LineageHelpPage::Boss, once)),
      LoopItemsOf<BuffData>(ListedBuffs(*setup, ListsMarkedBuffsOnly()))};
  // Added last, so the pages keep the order of LineageHelpPage whether or not a game has skills.
  if (HasSkillsPage()) pages.push_back(LoopItemsOf<SkillData>(setup->skills->getLstItems()));
  return pages;
}

void LineageFishItem::SetItemInfo(LoopItemData& data) {
  const rows::FishRow& fish = data.As<FishHelpItem::Data>().data;
  // A cell shows other fish as the list scrolls, so it keeps what its template said.
  if (!templateWords_) templateWords_.emplace(multiple_->text(), name_->text());
  if (const FishingSetup* setup = RunningSetup()) icon_->SetPicture(setup->LoadPicture(fish.sziconpath()));
  if (const auto range = MultipleRange(fish)) {
    multiple_->SetLiteral(*range);
    ShowWords(*name_, fish.iname(), fish.szname());
  } else {
    // The template's words must be put back here, or a reused cell would still show the multiple
    // and name of the fish before.
    multiple_->SetText(templateWords_->first);
    name_->SetText(templateWords_->second);
  }
}

void LineageFishItem::Describe(Type<LineageFishItem>& type) {
  type.Field("img_Icon", &LineageFishItem::icon_).Field("txt_Multip", &LineageFishItem::multiple_);
  type.Field("txt_Name", &LineageFishItem::name_);
}

void LineageInfoItem::SetItemInfo(LoopItemData& data) {
  const FishingSetup* setup = RunningSetup();
  if (!setup) return;
  // One cell type serves both the buffs' and the skills' page, so the item's own type decides
  // which columns are read; an item of neither type leaves the cell unchanged.
  if (const auto* buff = dynamic_cast<const BuffData*>(&data)) {
    icon_->SetPicture(setup->LoadPicture(buff->data.szimgpath()));
    ShowWords(*name_, buff->data.iname(), buff->data.szname());
    ShowWords(*info_, buff->data.iinfo(), buff->data.szinfo());
  } else if (const auto* skill = dynamic_cast<const SkillData*>(&data)) {
    icon_->SetPicture(setup->LoadPicture(skill->data.szimgpath()));
    // A skill named by words of its own has no text id.
    const int text = skill->data.iskillinfo();
    // A skill's name has the text id right after its description's: 500 for the description gives
    // 501 for the name. Id 0 must stay 0, as adding 1 would look up text 1 instead of showing the
    // row's own name.
    ShowWords(*name_, text != 0 ? text + 1 : 0, skill->data.szskillname());
    ShowWords(*info_, text, skill->data.szskillinfo());
  }
}

void LineageInfoItem::Describe(Type<LineageInfoItem>& type) {
  type.Field("img_Icon", &LineageInfoItem::icon_).Field("txt_Name", &LineageInfoItem::name_);
  type.Field("txt_Info", &LineageInfoItem::info_);
}

}  // namespace hall

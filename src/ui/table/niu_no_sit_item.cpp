/*
 * Fills the list of players without a seat, one cell per player. `ShowAll` hands the list its
 * records and a callback, and the callback passes a record to the cell that is to show it, which
 * keeps a copy and writes picture, chips and name. A part that the template leaves unbound is
 * skipped.
 */
#include "ui/table/niu_no_sit_item.h"

#include "core/base/global_variable.h"
#include "core/services/catch_fish_utils.h"
#include "engine/base/type.h"
#include "ui/avatars/avatar_view.h"

namespace hall {

void StandingPlayer::Describe(Type<StandingPlayer>& type) {
  type.Field("szNickName", &StandingPlayer::szNickName).Field("szFaceIcon", &StandingPlayer::szFaceIcon);
  type.Field("iChips", &StandingPlayer::iChips);
}

void NiuNoSitItem::OnCreate() {
  if (!txt_chipNum) return;
  numberChange = txt_chipNum->object().GetOrAddComponent<UINumberChange>();
  numberChange->UIText = txt_chipNum;
}

void NiuNoSitItem::SetItemInfo(LoopItemData& record) { Show(record.As<NiuNoSitItemData>().data); }

void NiuNoSitItem::ShowAll(LoopScrollView& list, LoopItems players) {
  list.Clear();
  list.Init(std::move(players), {list, [](LoopItemObject& item, LoopItemData& record) {
                                   item.Get<NiuNoSitItem>().SetItemInfo(record);
                                 }});
}

void NiuNoSitItem::Show(const StandingPlayer& player) {
  player_ = player;
  if (img_Head) AvatarView::Of(img_Head).Show(player.szFaceIcon);
  if (txt_chipNum) ShowChips();
  if (txt_Name) txt_Name->SetLiteral(player.szNickName);
}

// Needs `txt_chipNum`, which `Show` checks first. A zero or negative amount reads "0".
// `numberChange` gets the unscaled amount, while the plain label gets it divided by the scale as
// integers, so a fraction of a unit is dropped.
void NiuNoSitItem::ShowChips() {
  constexpr auto kScale = static_cast<int64_t>(GlobalVariable::ChipsScale);
  if (player_.iChips <= 0) return txt_chipNum->SetText("0");
  if (numberChange) return numberChange->SetValue(player_.iChips, UINumberChange::kGrouped);
  txt_chipNum->SetText(CatchFishUtils::ConvertNum(player_.iChips / kScale));
}

void NiuNoSitItem::Describe(Type<NiuNoSitItem>& type) {
  using Self = NiuNoSitItem;
  type.Field("img_Head", &Self::img_Head).Field("txt_Name", &Self::txt_Name);
  type.Field("txt_chipNum", &Self::txt_chipNum).Field("numberChange", &Self::numberChange);
  // Under this name scripts reach `Show`, which takes a StandingPlayer and not a list record.
  type.Method("SetItemInfo", &Self::Show);
}

}  // namespace hall

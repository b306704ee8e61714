/*
 * Fills a grid with one row for each item in the bag reply that AccountUtil holds. UpdateBag
 * reuses the rows already there, clones the template for those still lacking, and has
 * SetSingleData fill each in turn. A row's object name carries the item's id, and the give and use
 * buttons read it back from there.
 */
#include "lobby/profile/heads/bag_panel.h"

#include <array>

#include "core/base/lua/lua_mgr.h"
#include "core/base/offer.h"
#include "engine/base/text.h"
#include "engine/input/pointer_listener.h"
#include "engine/widgets/label.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/sprite.h"
#include "lobby/data/account_util.h"
#include "lobby/profile/pictures.h"
#include "lobby/signin/public_proxy.h"
#include "protocol/lobby/shop.pb.h"
#include "ui/language/lan_util.h"

namespace hall {
namespace {

// The rows that fit without scrolling.
constexpr int kRowsInView = 8;
// The first item's name; the others follow by id.
constexpr int kFirstItemText = 915201;
constexpr int kItemCount = 8;

// Ids from 1 to 8 have a picture and a name here.
bool IsKnownItem(int id) { return id >= 1 && id <= kItemCount; }

}  // namespace

void BagPanel::Describe(Type<BagPanel>& type) {
  using B = BagPanel;
  type.FIELD(B, grid).FIELD(B, itemTemplate).FIELD(B, scrollView).FIELD(B, backBtn).FIELD(B, baseInfoPanel);
  type.METHOD(B, UpdateBag).METHOD(B, SetSingleData).OFFER(B, GetTexturePath).OFFER(B, GetNameById);
  type.METHOD(B, BackBtnOnClick).OFFER(B, GiveBtnOnClick).OFFER(B, UseBtnOnClick);
}

void BagPanel::OnCreate() {
  // Rows cloned from the template are switched on by SetSingleData, so the template itself can
  // stay hidden.
  itemTemplate->SetActive(false);
  OnTap(*this, backBtn, [this] { BackBtnOnClick(); });
  UpdateBag();
}

std::string BagPanel::GetTexturePath(int id) { return "image/Bag/DaoJu" + std::to_string(id); }

std::string BagPanel::GetNameById(int id) {
  // Id 3 gives text 915201 + 3 - 1 = 915203; an unknown id gives an empty name.
  return IsKnownItem(id) ? LanUtil::getValue(kFirstItemText + id - 1) : "";
}

void BagPanel::UpdateBag() {
  const auto& bag = AccountUtil::Ins().ownProperty;
  // Without a bag reply the rows stay as they are.
  if (!bag) return;
  if (bag->data_size() <= kRowsInView) scrollView->SetEnabled(false);
  Object& rows = grid->object();
  // All rows are hidden first, and only those with data are shown again. With five rows and three
  // items, the last two stay hidden; with seven items, two more rows are cloned.
  for (int i = 0; i < rows.ChildCount(); ++i) rows.Child(i).SetActive(false);
  while (rows.ChildCount() < bag->data_size()) {
    Object& row = itemTemplate->Clone(&rows);
    row.SetLocalScale(Vec3(1));
  }
  for (int i = 0; i < bag->data_size(); ++i) SetSingleData(rows.Child(i), bag->data(i));
  // The layout comes last, when it is settled which rows are shown.
  grid->Reposition();
}

void BagPanel::SetSingleData(Object& item, const pb::MyPropertyData& data) {
  // The name must stay the plain id: GiveBtnOnClick passes it to the scripts, and UseBtnOnClick
  // parses it.
  item.SetName(std::to_string(data.iid()));
  item.SetActive(true);
  if (Object* icon = item.FindDescendant("Icon")) {
    // An item this client does not know has no picture: its row shows its count alone.
    icon->SetActive(IsKnownItem(data.iid()));
    if (auto* sprite = icon->GetComponent<Sprite>(); sprite && IsKnownItem(data.iid()))
      ShowPicture(*sprite, kConfigImageBundle, GetTexturePath(data.iid()));
  }
  if (Object* name = item.FindDescendant("Name")) name->Get<Label>().SetText(GetNameById(data.iid()));
  if (Object* count = item.FindDescendant("Num")) count->Get<Label>().SetText(std::to_string(data.num()));
  // The taps hold a reference that they test first, so a tap whose row is gone does nothing.
  const Ref<Object> row = item;
  if (Object* give = item.FindDescendant("GiveBtn"))
    OnTap(*this, *give, [row] {
      if (row) GiveBtnOnClick(*row);
    });
  if (Object* use = item.FindDescendant("UseBtn"))
    OnTap(*this, *use, [row] {
      if (row) UseBtnOnClick(*row);
    });
}

void BagPanel::BackBtnOnClick() {
  // The base panel is optional; the bag closes without it too.
  if (baseInfoPanel) baseInfoPanel->SetActive(true);
  object().SetActive(false);
}

void BagPanel::GiveBtnOnClick(const Object& item) { LuaMgr::LuaShowUI("OtherPlayerWindow", item.name()); }

void BagPanel::UseBtnOnClick(const Object& item) {
  // A name that is not a number sends no request.
  if (const auto id = ParseInt(item.name())) PublicProxy::Ins().UsePropertyReq(*id);
}

}  // namespace hall

/*
 * Runs one cell in the choice of built-in avatars. SetItemInfo turns a table row and two flags
 * into the cell's state, and the three sign setters draw from that state, so they must run after
 * it is set. A tap then takes one of three ways: light the sign again, ask to wear the avatar, or
 * ask for the offer to buy it.
 */
#include "lobby/profile/heads/buyhead_prefab.h"

#include "core/base/app_facade.h"
#include "core/base/offer.h"
#include "core/services/baccarat_util.h"
#include "engine/input/pointer_listener.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "lobby/data/account_util.h"
#include "lobby/profile/info/player_info_proxy.h"
#include "lobby/profile/info/player_util.h"
#include "protocol/lobby/profile.pb.h"
#include "resources/tables/player_rows.pb.h"
#include "ui/avatars/avatar_view.h"
#include "ui/language/lan_util.h"

namespace hall {
namespace {

constexpr int kBoughtText = 21018;
constexpr int kFreeText = 21019;

}  // namespace

void BuyheadPrefab::Describe(Type<BuyheadPrefab>& type) {
  using C = BuyheadPrefab;
  type.FIELD(C, IconFrame).FIELD(C, headImage).FIELD(C, selecteSign).FIELD(C, ownedSign).FIELD(C, priceObj);
  type.FIELD(C, headPrice).FIELD(C, headId).FIELD(C, headprice).FIELD(C, isowned).FIELD(C, isused);
  type.METHOD(C, SetUsedSign).METHOD(C, SetOwnedSign).METHOD(C, SetPriceObj).METHOD(C, UnSelectHead);
  type.METHOD(C, OnClickHandle);
}

void BuyheadPrefab::OnCreate() {
  OnTap(*this, IconFrame, [this] { OnClickHandle(); });
}

void BuyheadPrefab::SetItemInfo(const rows::PlayerHead* info, bool IsOwned, bool IsUsed) {
  // Without a table row the cell keeps what it showed before.
  if (!info) return;
  headId = std::to_string(info->iid());
  headprice = info->iprice();
  // A price below 1 means free, so such an avatar counts as owned whatever the caller says.
  isowned = IsOwned || headprice < 1;
  isused = IsUsed;
  // headPrice is the label and headprice the number; they differ only in one capital.
  headPrice->SetText(BaccaratUtil::FormatNumsWithComma(headprice));
  SetUsedSign();
  SetOwnedSign();
  SetPriceObj();
  AvatarView::Of(*headImage).Show(headId);
}

void BuyheadPrefab::SetUsedSign() { selecteSign->object().SetActive(isused); }

void BuyheadPrefab::SetOwnedSign() {
  ownedSign->object().SetActive(isowned);
  // An owned avatar priced 0 reads as free, and one priced 500 as bought.
  if (isowned) ownedSign->SetText(LanUtil::getValue(headprice < 1 ? kFreeText : kBoughtText));
}

void BuyheadPrefab::SetPriceObj() { priceObj->SetActive(!isowned); }

// Hides the sign but leaves isused alone, so a later tap on the avatar in use can light it again.
void BuyheadPrefab::UnSelectHead() { selecteSign->object().SetActive(false); }

void BuyheadPrefab::OnClickHandle() {
  if (RefusesGuest()) return;
  // The avatar is already in use, so no request is sent.
  if (isused) return selecteSign->object().SetActive(true);
  if (isowned) {
    pb::ModifyUserDataReq request;
    request.set_szuserhead(headId);
    request.set_iuserid(AccountUtil::UserID());
    return facade().SendNotification(PlayerInfoNoti::modifyUserData_req, request);
  }
  // Reached only for an avatar not owned: the id goes out with the notification and nothing is
  // bought yet.
  facade().SendNotification("FRIEND_SHOW_BUYHEADWINDOW", headId);
}

}  // namespace hall

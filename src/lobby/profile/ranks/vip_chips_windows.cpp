/*
 * Fills the two VIP chip pop-ups on top of one shared base. The base ties the collect button to
 * the virtual Collect, which each window answers with its own claim through PublicProxy, and it
 * draws the portrait from the player data in HallData. Each Show writes its main text first, then
 * runs the base Show, then draws the portrait.
 */
#include "lobby/profile/ranks/vip_chips_windows.h"

#include "core/base/offer.h"
#include "core/services/baccarat_util.h"
#include "engine/input/pointer_listener.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "lobby/data/account_util.h"
#include "lobby/data/hall_data.h"
#include "lobby/mainpage/hall_pop_up_guid.h"
#include "lobby/profile/pictures.h"
#include "lobby/signin/public_proxy.h"
#include "protocol/lobby/player.pb.h"
#include "resources/loaders/sync_load_manager.h"
#include "ui/labels/rich_text_util.h"
#include "ui/language/lan_util.h"

namespace hall {
namespace {

constexpr int kGiftText = 2085;
constexpr int kExtraText = 2090;
constexpr char kBackground[] = "vip/frame_vipno";

}  // namespace

void VipChipsWindow::Describe(Type<VipChipsWindow>& type) {
  using W = VipChipsWindow;
  type.Base<BaseWindow>().FIELD(W, VipImage).FIELD(W, headImage).FIELD(W, bg).FIELD(W, getBtn);
}

void VipChipsWindow::OnCreate() {
  OnTap(*this, getBtn, [this] { Collect(); });
  // The picture is looked up first, so a bundle without it leaves the sprite as it is.
  if (SyncLoadManager::Ins().FindImage(kLobbyBundle, kBackground))
    ShowPicture(*bg, kLobbyBundle, kBackground);
}

void VipChipsWindow::ShowPlayer() {
  const pb::CGameUserLobbyData& player = HallData::Player();
  ShowPortrait(*headImage, *VipImage, player.szuserhead(), player.iuserviplevel());
}

// The background is set only when the window is made, so one that is shown again goes without it.
void VipChipsWindow::Hide(bool isDestroy, const Action& callBack) {
  BaseWindow::Hide(isDestroy, callBack);
  // The reference is dropped below, so a second Hide finds bg empty and has to pass over it.
  if (bg) bg->SetPicture(nullptr);
  bg = {};
}

void VipGiveChipsWindow::Describe(Type<VipGiveChipsWindow>& type) {
  using W = VipGiveChipsWindow;
  type.Base<VipChipsWindow>().FIELD(W, connect).METHOD(W, showContent).METHOD(W, rightHandler);
}

void VipGiveChipsWindow::Show(const std::string& key, const Value& openParam, const Action& callBack) {
  // Has to come before showContent, which puts giveChips into the text. Without a number the offer
  // reads 0.
  giveChips = openParam.Or(0);
  showContent();
  BaseWindow::Show(key, openParam, callBack);
  ShowPlayer();
}

void VipGiveChipsWindow::showContent() {
  // The name goes in first, then the amount in plain digits: 25000 reads "25000", without the
  // commas of the other window.
  connect->SetLiteral(
      LanUtil::getValue(kGiftText, HallData::Player().szusername(), std::to_string(giveChips)));
}

void VipGiveChipsWindow::rightHandler() { PublicProxy::Ins().GiveChipsReq(); }

void VipGiveChipsWindow::Hide(bool isDestroy, const Action& callBack) {
  VipChipsWindow::Hide(isDestroy, callBack);
  // Runs after the base has hidden the window, and on each hide, whether or not the gift was
  // claimed.
  HallPopUpGuid::Ins().Init();
}

void VipExtraChipsWindow::Describe(Type<VipExtraChipsWindow>& type) {
  using W = VipExtraChipsWindow;
  type.Base<VipChipsWindow>().FIELD(W, userName).FIELD(W, description).FIELD(W, chipsCount).FIELD(W, title);
  type.METHOD(W, showContent).METHOD(W, getHandler);
}

void VipExtraChipsWindow::Show(const std::string& key, const Value& openParam, const Action& callBack) {
  showContent();
  BaseWindow::Show(key, openParam, callBack);
  ShowPlayer();
  userName->SetLiteral(HallData::Player().szusername());
  // The title picture follows the chips the player owns, not the size of the reward.
  title->SetSpriteName(RichTextUtil::GetChipTitle(AccountUtil::PlayerChips()));
}

void VipExtraChipsWindow::showContent() {
  description->SetLiteral(LanUtil::getValue(kExtraText, HallData::Player().szusername()));
  // The amount comes from HallData and not from openParam, so VipExtraChips must be set before the
  // window is shown.
  chipsCount->SetText(BaccaratUtil::FormatNumsWithComma(HallData::Ins().VipExtraChips));
}

void VipExtraChipsWindow::getHandler() { PublicProxy::Ins().VipExtraChipsReq(); }

}  // namespace hall

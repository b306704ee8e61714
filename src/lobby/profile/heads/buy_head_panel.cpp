/*
 * Shows one avatar for sale and announces the wish to buy it. SetBuyHeadInfo stores the id and
 * fills in picture and price, PlayTwnScale opens the panel by growing it, and OnClose shrinks it
 * again. Both directions share one tween, so each sets the ends and the finishing action it needs.
 */
#include "lobby/profile/heads/buy_head_panel.h"

#include "core/base/app_facade.h"
#include "core/base/offer.h"
#include "core/services/baccarat_util.h"
#include "engine/animation/tween_components.h"
#include "engine/input/pointer_listener.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "resources/tables/player_rows.pb.h"
#include "ui/avatars/avatar_view.h"
#include "ui/avatars/save_image_to_local.h"
#include "ui/language/lan_util.h"

namespace hall {
namespace {

constexpr int kBuyForText = 21015;

}  // namespace

void BuyHeadPanel::Describe(Type<BuyHeadPanel>& type) {
  using P = BuyHeadPanel;
  type.FIELD(P, headimage).FIELD(P, btnBuy).FIELD(P, btnClose).FIELD(P, btnbuycontent).FIELD(P, twnScale);
  type.FIELD(P, headId).METHOD(P, SetBuyHeadInfo).METHOD(P, PlayTwnScale).METHOD(P, OnClose);
  type.METHOD(P, buyHeadHandle);
}

void BuyHeadPanel::OnCreate() {
  OnTap(*this, btnClose, [this] { OnClose(); });
  OnTap(*this, btnBuy, [this] { buyHeadHandle(); });
}

void BuyHeadPanel::PlayTwnScale() {
  object().SetActive(true);
  // OnClose leaves an action on the tween that hides the panel. Unless it is cleared, the panel
  // would vanish as soon as it had finished growing.
  twnScale->ClearOnFinished();
  twnScale->from = Vec3(0);
  twnScale->to = Vec3(1);
  twnScale->Restart();
}

void BuyHeadPanel::SetBuyHeadInfo(const std::string& id) {
  headId = id;
  const rows::PlayerHead* row = SaveImageToLocal::Ins().GetHeadInfo(id);
  // An id without a table row leaves the picture and price unchanged.
  if (!row) return;
  AvatarView::Of(*headimage).Show(id);
  btnbuycontent->SetText(LanUtil::getValue(kBuyForText, BaccaratUtil::FormatNumsWithComma(row->iprice())));
}

void BuyHeadPanel::buyHeadHandle() { facade().SendNotification("FRIEND_TOBUY_HEAD", headId); }

void BuyHeadPanel::OnClose() {
  twnScale->from = Vec3(1);
  twnScale->to = Vec3(0);
  // The object is switched off only when the tween ends, since hiding it at once would cut the
  // shrinking short.
  twnScale->SetOnFinished(*this, [this] { object().SetActive(false); });
  twnScale->Restart();
}

}  // namespace hall

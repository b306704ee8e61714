/*
 * Fills one prize view in either of two roles. setData dresses an exchange cell with its price,
 * stock and VIP badge, while SetLotteryData dresses a wheel slot and looks up its arc. Both keep a
 * copy of the prize in data_ and its id in Index, which OnBuy later sends once the player has
 * confirmed. SetLightFrame and Raise then change the look of a filled slot without touching its
 * prize.
 */
#include "lobby/wallet/lottery/redeem_item.h"

#include "core/base/app_facade.h"
#include "core/base/offer.h"
#include "core/services/audio_manager.h"
#include "core/services/catch_fish_utils.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "lobby/data/account_util.h"
#include "lobby/profile/pictures.h"
#include "lobby/wallet/lottery/redeem_proxy.h"
#include "ui/avatars/avatar_view.h"
#include "ui/language/lan_util.h"
#include "ui/windows/prompts.h"
#include "ui/windows/ui_manager.h"

namespace hall {
namespace {

constexpr int kVipBadgeFrom = 5;
constexpr int kLowStock = 19;
constexpr int kSoldOutText = 2079, kLeftText = 2080, kAskText = 2301;
constexpr float kLitScale = 1.2f, kDimScale = 0.9f, kLit = 0.95f, kSoundRest = 0.8f;

// Neighbouring rows share a bound: row 1 ends at -45, where row 2 begins. The arcs differ in width
// and the middle number isn't always halfway (-32 between -15 and -45), so it can't be worked out
// from the bounds.
constexpr std::array<std::array<float, 3>, 16> kArcs{{{15, 0, -15},
                                                      {-15, -32, -45},
                                                      {-45, -55, -60},
                                                      {-60, -72, -80},
                                                      {-80, -90, -100},
                                                      {-100, -112, -120},
                                                      {-120, -130, -138},
                                                      {-138, -148, -160},
                                                      {-160, -180, -195},
                                                      {-195, -208, -223},
                                                      {-223, -230, -240},
                                                      {-240, -245, -256},
                                                      {-256, -270, -284},
                                                      {-284, -290, -300},
                                                      {-300, -306, -320},
                                                      {-320, -328, -344}}};

}  // namespace

void RedeemItem::Describe(Type<RedeemItem>& type) {
  using I = RedeemItem;
  type.Field("vipSprite", &I::vipSprite_)
      .Field("lightFrame", &I::lightFrame_)
      .Field("itemName", &I::itemName);
  type.Field("raffleNum", &I::raffleNum_).Field("buttonSprite", &I::buttonSprite_);
  type.Field("remainingObj", &I::remainingObj_).Field("remainingNum", &I::remainingNum_);
  type.Field("buyBtn", &I::buyBtn_).Field("awardImage", &I::awardImage_).FIELD(I, Index).FIELD(I, m_index);
  type.FIELD(I, itemType).FIELD(I, range).Field("data", &I::data_);
  type.METHOD(I, setData).METHOD(I, SetLotteryData).METHOD(I, SetLightFrame).METHOD(I, OnBuy);
}

// A position outside 0 to 15, such as -1 or 16, gets the first arc, {15, 0, -15}.
std::array<float, 3> RedeemItem::RangeOf(int position) {
  return position >= 0 && position < static_cast<int>(kArcs.size()) ? kArcs[position] : kArcs[0];
}

void RedeemItem::OnCreate() {
  if (remainingObj_) remainingObj_->SetActive(false);
  if (vipSprite_) vipSprite_->object().SetActive(false);
}

// An empty url leaves the present picture in place. This member hides the free function of the
// same name, which is why the calls to that one are written hall::ShowPicture.
void RedeemItem::ShowPicture(const std::string& url) {
  if (awardImage_ && !url.empty()) AvatarView::Of(awardImage_->object()).Show(url);
}

void RedeemItem::setData(const pb::lotteryItem& item) {
  data_ = item;
  Index = item.iid();
  // The exchange tab fills the same cells again and again, so the last prize's stock line and
  // badge must go first.
  remainingObj_->SetActive(false);
  vipSprite_->object().SetActive(false);
  if (item.iviplevel() >= kVipBadgeFrom) {
    vipSprite_->object().SetActive(true);
    // Level 5 shows "frame_lottery_vip5"; level 4 and below show no badge.
    hall::ShowPicture(*vipSprite_, "gamelobbyres", "frame_lottery_vip" + std::to_string(item.iviplevel()));
  }
  raffleNum_->SetText(CatchFishUtils::ConvertNum(item.ineedscorenum()));
  // The price is already set and stays for a prize in stock. With 20 left no stock line appears,
  // with 19 the line shows 19, and with 0 the sold-out text takes the place of the price.
  if (item.iitemnum() <= kLowStock) {
    if (item.iitemnum() < 1) {
      raffleNum_->SetText(LanUtil::getValue(kSoldOutText));
    } else {
      remainingObj_->SetActive(true);
      remainingNum_->SetText(LanUtil::getValue(kLeftText, std::to_string(item.iitemnum())));
    }
  }
  itemName->SetLiteral(item.szitemname());
  ShowPicture(item.szitemurl());
}

void RedeemItem::SetLotteryData(const pb::lotteryItem& item) {
  data_ = item;
  Index = item.iid();
  itemName->SetLiteral(item.szitemname());
  itemType = item.iitemtype();
  ShowPicture(item.szitemurl());
  // The arc comes from m_index, so the slot's place must be set before this call.
  range = RangeOf(m_index);
}

void RedeemItem::SetLightFrame(float value) {
  if (!lightFrame_) return;
  if (!lightFrame_->picture()) hall::ShowPicture(*lightFrame_, "gamelobbyres", "redeem/frame_lottery_limask");
  lightFrame_->SetAlpha(value);
  // The sound plays at exactly 1, not at nearly full light. Clearing isplay_ keeps the calls of
  // the next 0.8 seconds silent, so a slot that stays lit doesn't start the sound over and over.
  if (value == 1 && isplay_) {
    AudioManager::Ins().play("choujiang");
    isplay_ = false;
    CallLater("rearm", kSoundRest, [this] { isplay_ = lightFrame_->alpha() != 1; });
  }
  // There is no size in between: 0.95 gives 1.2 and 0.94 gives 0.9, the same as a dark slot.
  object().SetUniformScale(value >= kLit ? kLitScale : kDimScale);
}

// The steps are added to the present depths, so Raise(-n) undoes Raise(n) and the parts keep their
// order among themselves.
void RedeemItem::Raise(int steps) {
  for (Sprite* sprite : {buttonSprite_.get(), awardImage_.get(), lightFrame_.get()}) {
    if (sprite) sprite->SetDepth(sprite->depth() + steps);
  }
  if (itemName) itemName->SetDepth(itemName->depth() + steps);
}

void RedeemItem::OnBuy() {
  // Copied before the question is shown: the cell may be filled with another prize while the box
  // is open, and the player must get the one asked about.
  const int prize = Index;
  UIManager::Ins().ShowPopUp("", LanUtil::getValue(kAskText), LanUtil::getValue(CommonText::kConfirm),
                             LanUtil::getValue(CommonText::kCancel),
                             {*this,
                              [prize] {
                                pb::lotterydrawReq request;
                                request.set_iuserid(AccountUtil::UserID());
                                request.set_iitemid(prize);
                                request.set_itype(2);
                                facade().SendNotification(RedeemNoti::LOTTERY_DRAW_REQ, request);
                              }},
                             nullptr);
}

}  // namespace hall

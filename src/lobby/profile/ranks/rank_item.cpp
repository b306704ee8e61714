/*
 * Fills the widgets of one ranked player from the server's record. A row goes through
 * `SetItemInfo`, which stores the record and the board type and then runs a setter per value;
 * several setters read what was stored to choose their text and the parts they show, so their
 * order matters. `Reset` runs some of the same setters with zeros and hides the row until the next
 * fill. A podium place has one method that fills it and one that empties it, and holds its effect
 * from the first fill until it is emptied.
 */
#include "lobby/profile/ranks/rank_item.h"

#include <cstdlib>

#include "core/base/app_facade.h"
#include "core/base/global_variable.h"
#include "core/base/offer.h"
#include "core/services/baccarat_util.h"
#include "engine/base/log.h"
#include "engine/input/pointer_listener.h"
#include "engine/platform/device.h"
#include "engine/scene/parts.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "lobby/profile/pictures.h"
#include "resources/loaders/sync_load_manager.h"
#include "ui/avatars/avatar_view.h"
#include "ui/labels/rich_text_content.h"
#include "ui/labels/rich_text_util.h"
#include "ui/language/lan_util.h"
#include "ui/windows/prompts.h"
#include "ui/windows/ui_manager.h"

namespace hall {
namespace {

constexpr int kLastRankedPlace = 100;
constexpr int kProfitsCaption = 2923;
constexpr int kChipsCaption = 2922;
constexpr int kCopiedText = 2944;
constexpr int kPodiumEffect = 1033;
constexpr char kPlayerInfo[] = "PlayerInfo";

// Level 3 gives "vip/ico_vip3_face".
std::string VipBadge(int level) { return "vip/ico_vip" + std::to_string(level) + "_face"; }

}  // namespace

// A loss is shown as "0" too: no negative amount reaches the formatter.
std::string RankAmount(int64_t thousandths) {
  return thousandths <= 0 ? "0" : BaccaratUtil::FormatNumsWithComma(thousandths);
}

void RankItem::Describe(Type<RankItem>& type) {
  using R = RankItem;
  type.FIELD(R, rankNumber).FIELD(R, chipsSign).FIELD(R, userIncome).FIELD(R, riseNumber).FIELD(R, riseSign);
  type.FIELD(R, vipIcon).FIELD(R, userIcon).FIELD(R, outRankSign).FIELD(R, imgBG).FIELD(R, nickName);
  type.FIELD(R, chipsSprite).FIELD(R, btnWeChat).FIELD(R, btnQQ).FIELD(R, rechargeBtn);
  type.METHOD(R, SetItemInfo).METHOD(R, Reset).METHOD(R, ItemData).METHOD(R, UserId);
  type.METHOD(R, OnClickItem)
      .METHOD(R, OnRechargeBtnClick)
      .METHOD(R, onBtnQQClick)
      .METHOD(R, onBtnWeChatClick);
}

void RankItem::OnCreate() {
  // Stays hidden until `SetItemInfo` has a player to show.
  ShowPart(chipsSprite, false);
  // A banker row ignores taps on the row itself. The type is read at the time of the tap, because
  // the row may be refilled for another board after this handler is set.
  OnTap(*this, object(), [this] {
    if (itemtype != RankType::BANKERS) OnClickItem();
  });
  // A row's layout may lack these buttons, so each gets its handler only where it is set.
  if (rechargeBtn) OnTap(*this, rechargeBtn, [this] { OnRechargeBtnClick(); });
  if (btnQQ) OnTap(*this, btnQQ, [this] { onBtnQQClick(); });
  if (btnWeChat) OnTap(*this, btnWeChat, [this] { onBtnWeChatClick(); });
}

void RankItem::SetItemInfo(const pb::RankinglistItem& data, RankType type) {
  // Record and type are stored before any setter runs: the setters take the board type from
  // `itemtype`, and the nickname takes the chips from `itemdata`. Stored later, they would draw
  // this player by the previous one's values.
  itemdata = data;
  itemtype = type;
  // These two boards show no change of place, so the change is passed as 0 and
  // `SetUserRaiseNumber` hides both of its parts.
  const bool plainRow = type == RankType::WEALTHRANK || type == RankType::BANKERS;
  SetUserRankNumber(data.iranking());
  SetUserRaiseNumber(plainRow ? 0 : data.irankchange());
  SetUserIconName(data.szuserhead());
  SetUserNickName(data.sznickname());
  m_userId = data.iusrid();
  SetUserDayIncome(type == RankType::BANKERS ? 0 : data.stprofits().ilongvalue());
  ShowPicture(*vipIcon, kLobbyBundle, VipBadge(data.iuserviplevel()));
  // Undoes the hiding done by `Reset`.
  object().SetActive(true);
  ShowPart(chipsSprite, true);
  if (type == RankType::BANKERS && imgBG) ShowPicture(*imgBG, kLobbyBundle, "rank/frame_banker");
}

void RankItem::SetUserRankNumber(int rank) {
  m_userRankNumber = rank;
  rankNumber->SetText(std::to_string(rank));
  // Place 100 still counts as ranked and 101 does not. The leaderboard window passes 9999 for a
  // player who is not on the board, which shows the sign and hides the number of places moved.
  const bool outside = rank > kLastRankedPlace;
  if (outside) ShowPicture(*outRankSign, kLobbyBundle, "rank/frame_top_no");
  ShowPart(outRankSign, outside);
  ShowPart(riseNumber, !outside);
  ShowPart(rankNumber, itemtype != RankType::BANKERS);
}

// Must run after `SetUserRankNumber`, which shows `riseNumber` for each place up to 100; on the
// wealth and banker boards this method hides it again. A change of -3 gives a red "↓" and a red
// "3", since the arrow alone carries the direction.
void RankItem::SetUserRaiseNumber(int change) {
  m_userRaiseNumber = change;
  const char* colour = change > 0 ? "[00FF00]" : change == 0 ? "[FFFFFF]" : "[FF0000]";
  const char* sign = change > 0 ? "↑" : change == 0 ? "-" : "↓";
  riseSign->SetText(std::string(colour) + sign);
  riseNumber->SetText(colour + std::to_string(std::abs(change)));
  const bool shown = itemtype != RankType::WEALTHRANK && itemtype != RankType::BANKERS;
  ShowPart(riseSign, shown);
  if (!shown) ShowPart(riseNumber, false);
}

// A recycled row shows nobody's face until this player's arrives.
void RankItem::SetUserIconName(const std::string& head) {
  m_userIconName = head;
  AvatarView& avatar = AvatarView::Of(userIcon);
  head.empty() ? avatar.Clear() : avatar.Show(head);
}

void RankItem::SetUserNickName(const std::string& name) {
  m_userNickName = name;
  nickName->setData(RichTextUtil::GetRichTextName(name, itemdata.stuserchips().ilongvalue()));
}

// Also switches the row between its two layouts: a banker row shows the two contact buttons where
// the others show caption and amount.
void RankItem::SetUserDayIncome(int64_t amount) {
  m_userDayIncome = amount;
  userIncome->SetText(RankAmount(amount));
  const bool banker = itemtype == RankType::BANKERS;
  ShowPart(chipsSign, !banker);
  ShowPart(userIncome, !banker);
  ShowPart(btnQQ, banker);
  ShowPart(btnWeChat, banker);
  // Only the win board is captioned as profits; the wealth board and `WINRANKBy7` share the chips
  // caption.
  if (!banker)
    chipsSign->SetText(LanUtil::getValue(itemtype == RankType::WINRANK ? kProfitsCaption : kChipsCaption));
}

void RankItem::Reset() {
  // Set before the setters run, so that they lay the row out as a plain one, without the contact
  // buttons and the change of place, whatever board it served before.
  itemtype = RankType::WEALTHRANK;
  itemdata.Clear();
  SetUserRankNumber(0);
  SetUserRaiseNumber(0);
  m_userIconName.clear();
  m_userNickName.clear();
  m_userId = 0;
  SetUserDayIncome(0);
  AvatarView::Of(userIcon).Clear();
  vipIcon->SetPicture(nullptr);
  object().SetActive(false);
}

void RankItem::OnClickItem() { facade().SendNotification(RankNoti::SHOW_BANKER_INFO, itemdata); }

void RankItem::OnRechargeBtnClick() { Log::Error("在线充值"); }

void RankItem::onBtnQQClick() { Copy(itemdata.alipay()); }

void RankItem::onBtnWeChatClick() { Copy(itemdata.wechat()); }

// Both contact buttons end here, so the clipboard write and the toast that follows it stay
// together.
void RankItem::Copy(const std::string& contact) {
  The<Device>().SetClipboard(contact);
  ShowToast(kCopiedText);
}

void TopThreeItem::Describe(Type<TopThreeItem>& type) {
  using T = TopThreeItem;
  type.FIELD(T, nickName).FIELD(T, chipsName).FIELD(T, chipsNum).FIELD(T, headIcon).FIELD(T, VipIcon);
  type.FIELD(T, itembg).METHOD(T, SetTopOneData).METHOD(T, Cleardata).METHOD(T, OnClickItem);
}

void TopThreeItem::OnCreate() {
  // Into the loader's cache, so that the podium changes pictures at once.
  for (int place = 1; place <= 3; ++place) {
    // Six pictures, under the same names that `SetTopOneData` builds: place 2 gives
    // "rank/frame_top_2" and "rank/frame_rich_2". A new name there has to be added here to be
    // loaded ahead.
    for (const char* board : {"rank/frame_top_", "rank/frame_rich_"}) {
      SyncLoadManager::Ins().LoadImage(kLobbyBundle, board + std::to_string(place));
    }
  }
  OnTap(*this, object(), [this] { OnClickItem(); });
}

void TopThreeItem::SetTopOneData(const pb::RankinglistItem& data, int type, int index) {
  userId = data.iusrid();
  nickName->setData(RichTextUtil::GetRichTextName(data.sznickname(), data.stuserchips().ilongvalue()));
  AvatarView& avatar = AvatarView::Of(headIcon);
  data.szuserhead().empty() ? avatar.Clear() : avatar.Show(data.szuserhead());
  chipsNum->SetText(RankAmount(data.stprofits().ilongvalue()));
  const std::string place = std::to_string(index);
  // `type` holds the numbers of `RankType`. Types 1 and 3 share the frame and differ in the
  // caption; type 2 has its own frame. With another number, caption and frame stay as they were.
  if (type == 1 || type == 3) {
    chipsName->SetText(LanUtil::getValue(type == 1 ? kProfitsCaption : kChipsCaption));
    ShowPicture(*itembg, kLobbyBundle, "rank/frame_top_" + place);
  } else if (type == 2) {
    chipsName->SetText(LanUtil::getValue(kChipsCaption));
    ShowPicture(*itembg, kLobbyBundle, "rank/frame_rich_" + place);
  }
  ShowPicture(*VipIcon, kLobbyBundle, VipBadge(data.iuserviplevel()));
  object().SetActive(true);
  // The podium is filled again with each page and each change of language, so the effect starts
  // only when none is held; otherwise every refill would start it anew.
  if (!top3FX.get()) top3FX.Play(kPodiumEffect, object());
}

void TopThreeItem::Cleardata() {
  userId = 0;
  chipsNum->SetText("");
  chipsName->SetText("");
  AvatarView::Of(headIcon).Clear();
  VipIcon->SetPicture(nullptr);
  object().SetActive(false);
  // Lets go of the effect, so that the next fill starts it again.
  top3FX.Cancel();
}

void TopThreeItem::OnClickItem() {
  // 0 marks an empty place, as `Cleardata` leaves it.
  if (userId == 0) return;
  // The window is opened by key alone, so the player's id is put into the globals before `Show`
  // runs.
  globals().current_playersID = userId;
  UIManager::Ins().Show(kPlayerInfo);
}

}  // namespace hall

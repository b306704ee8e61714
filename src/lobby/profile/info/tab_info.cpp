/*
 * Fills the information tab from one lobby data message. `refreshUI` writes the texts, the
 * experience bar and the portrait, then passes a worn achievement to `ShowAchievement`, which can
 * also be called alone to change just the badge. Nothing of the message is kept, so a change shows
 * only after another call.
 */
#include "lobby/profile/info/tab_info.h"

#include <string>

#include "core/base/offer.h"
#include "core/services/baccarat_util.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "lobby/data/account_util.h"
#include "lobby/data/friend_data_mgr.h"
#include "lobby/profile/pictures.h"
#include "protocol/lobby/player.pb.h"
#include "ui/avatars/avatar_view.h"
#include "ui/labels/rich_text_util.h"

namespace hall {

void TabInfo::Describe(Type<TabInfo>& type) {
  using T = TabInfo;
  type.FIELD(T, headImage).FIELD(T, VipImage).FIELD(T, userLevel).FIELD(T, userExp).FIELD(T, expSlider);
  type.FIELD(T, userTitle).FIELD(T, userName).FIELD(T, userChips).FIELD(T, userAchievement);
  type.METHOD(T, refreshUI).METHOD(T, ShowAchievement).METHOD(T, dispose);
  // A second script name for `dispose`, so a script that calls it clears the avatar.
  type.Method("saveSettingSuccess", &T::dispose);
}

void TabInfo::refreshUI(const pb::CGameUserLobbyData& data) {
  const int64_t chips = data.stuserchips().ilongvalue();
  userTitle->SetSpriteName(RichTextUtil::GetChipTitle(chips));
  userName->SetLiteral(data.szusername());
  userLevel->SetText("LV." + std::to_string(data.iusergrade()));
  // Experience is a running total, so the level's own share lies between two totals. With totals
  // of 100 and 250 and 160 points, the label reads "60/150". The subtraction is done in 64 bits so
  // that it cannot overflow an int.
  const int lastMax = AccountUtil::GetTotalExpByLevel(data.iusergrade() - 1);
  const int curMax = AccountUtil::GetTotalExpByLevel(data.iusergrade());
  userExp->SetText(std::to_string(int64_t{data.iuserexp()} - lastMax) + "/" +
                   std::to_string(int64_t{curMax} - lastMax));
  expSlider->SetFillAmount(AccountUtil::GetSliderValue(data.iuserexp(), lastMax, curMax));
  userChips->SetText(chips <= 0 ? "0" : BaccaratUtil::FormatRealNums(chips));
  ShowPortrait(*headImage, *VipImage, data.szuserhead(), data.iuserviplevel());
  if (data.iuserachievementid() >= 1) ShowAchievement(data.iuserachievementid());
}

void TabInfo::ShowAchievement(int achievementId) {
  const std::string path = FriendDataMgr::GetAchievementTexturePath(achievementId);
  // An id without a texture path hides the badge instead of leaving the former one on show.
  userAchievement->object().SetActive(!path.empty());
  if (!path.empty()) ShowPicture(*userAchievement, kLobbyBundle, path);
}

void TabInfo::dispose() { AvatarView::Of(*headImage).Clear(); }

}  // namespace hall

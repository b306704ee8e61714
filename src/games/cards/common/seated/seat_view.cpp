/*
 * Fills and empties the widgets of one seat, passing over those that are not set. ShowPlayer and
 * ClearPlayer are counterparts: the first stores the ids and shows name, avatar and badge, and the
 * second resets these and also takes away the offline mark and the countdown, which ShowPlayer
 * leaves as they are.
 */
#include "games/cards/common/seated/seat_view.h"

#include "engine/base/type.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "lobby/data/account_util.h"
#include "lobby/data/friend_data_mgr.h"
#include "resources/loaders/sync_load_manager.h"
#include "ui/avatars/avatar_view.h"

namespace hall {

// An empty seat has userId 0, so the first test keeps it from matching an account id that is 0
// too.
bool SeatView::own() const { return userId != 0 && userId == AccountUtil::UserID(); }

void SeatView::ShowPlayer(int user, int seat, const std::string& name, const std::string& head, int title) {
  object().SetActive(true);
  userId = user;
  seatId = seat;
  if (nameTxt) nameTxt->SetLiteral(name);
  if (headIcon) {
    // ClearPlayer leaves the icon at alpha 0, so a seat that is taken again needs its full color
    // back for the avatar to be seen.
    headIcon->SetColor(Color{1, 1, 1, 1});
    AvatarView::Of(*headIcon).Show(head);
  }
  if (headTitle) {
    // A title of 0 or less gives an empty path and so no badge. A picture that comes back null
    // hides the badge as well, so the previous player's does not stay.
    const std::string path = title > 0 ? FriendDataMgr::GetAchievementTexturePath(title) : std::string();
    PicturePtr badge = path.empty() ? nullptr : SyncLoadManager::Ins().LoadImage("gamelobbyres", path);
    headTitle->SetPicture(badge);
    headTitle->object().SetActive(badge != nullptr);
  }
}

void SeatView::OfflineIcon(bool show) {
  if (onlineIcon) onlineIcon->SetActive(show);
}

void SeatView::StartCountDown(int seconds) {
  if (!countDown) return;
  // Ends a countdown still running from an earlier call before the new one starts on the same
  // widget.
  countDown->ShutCountDown();
  countDown->StartCountDown(seconds, {}, Countdown::CountDownType::Public_countdown);
}

// A turn that ends takes its clock away at once: fading out, it would still stand beside the seat while the
// next seat's clock comes up.
void SeatView::CloseCountDown() {
  if (!countDown) return;
  countDown->ShutCountDown();
  countDown->object().SetActive(false);
}

void SeatView::ClearPlayer() {
  userId = 0;
  seatId = -1;
  if (headIcon) {
    AvatarView::Of(*headIcon).Clear();
    // Hides the icon by its alpha alone; its object stays active.
    headIcon->SetAlpha(0);
  }
  if (headTitle) headTitle->object().SetActive(false);
  if (nameTxt) nameTxt->SetLiteral("");
  OfflineIcon(false);
  CloseCountDown();
}

void SeatView::Describe(Type<SeatView>& type) {
  using Self = SeatView;
  type.Field("headIcon", &Self::headIcon)
      .Field("headTitle", &Self::headTitle)
      .Field("nameTxt", &Self::nameTxt);
  type.Field("onlineIcon", &Self::onlineIcon).Field("countDown", &Self::countDown);
  type.Computed("userId", [](Self& self) { return self.userId; }).Computed("seatId", [](Self& self) {
    return self.seatId;
  });
  type.Method("OfflineIcon", &Self::OfflineIcon).Method("CloseCountDown", &Self::CloseCountDown);
}

}  // namespace hall

/*
 * Announces a reached achievement with sound, effect, badge and text, and closes at a tap or after
 * a few seconds. Show keeps the caller's callback aside, and both ways out lead to Finish, which
 * closes the window and then runs it. The two share buttons are hidden while the share window is
 * up.
 */
#include "lobby/profile/rewards/achievement_get_window.h"

#include <utility>

#include "core/base/offer.h"
#include "core/services/audio_manager.h"
#include "engine/base/log.h"
#include "engine/input/pointer_listener.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "lobby/data/achievement_data_mgr.h"
#include "lobby/profile/pictures.h"
#include "lobby/profile/rewards/achievement_info_panel.h"
#include "lobby/social/share/share_window.h"
#include "resources/tables/player_rows.pb.h"
#include "ui/language/lan_util.h"
#include "ui/windows/ui_manager.h"

namespace hall {
namespace {

constexpr int kReachedText = 2145;
constexpr float kShownSeconds = 3.7f;
constexpr char kAutoClose[] = "AutoClose";
constexpr char kOpenSound[] = "openLevelUpSound";
constexpr char kCloseSound[] = "closeLevelUpSound";

}  // namespace

void AchievementGetWindow::Describe(Type<AchievementGetWindow>& type) {
  using W = AchievementGetWindow;
  type.Base<BaseWindow>().FIELD(W, shareTimeline).FIELD(W, shareSession).FIELD(W, obj);
  // Finish is registered as "AutoClose", the same name its timer runs under.
  type.FIELD(W, achievement).FIELD(W, desc).Method(kAutoClose, &W::Finish);
}

void AchievementGetWindow::OnCreate() {
  uitype = UIType::PopUp;
  OnTap(*this, obj, [this] { Finish(); });
  OnTap(*this, shareTimeline, [this] { Share(ShareSendType::WeChatTimeLine); });
  OnTap(*this, shareSession, [this] { Share(ShareSendType::WeChatSession); });
}

void AchievementGetWindow::Show(const std::string& key, const Value& openParam, const Action& callBack) {
  // The base gets no callback, because the caller's must wait in CallBack until Finish.
  BaseWindow::Show(key, openParam, nullptr);
  CallBack = callBack;
  const int id = openParam.Or(0);
  const rows::Achievement* const row = AchievementDataMgr::getInstance().GetCurAchievementInfo(id);
  if (!row) {
    // There is nothing to announce, but a game may be waiting for the callback.
    Log::Warn("there is no achievement {}", id);
    // Finish is put off to a later call, so the window does not close in the middle of its own
    // Show. A call already waiting under this name does the job, and no second one is added.
    if (!HasCall(kAutoClose)) CallLater(kAutoClose, 0, [this] { Finish(); });
    return;
  }
  AudioManager::Ins().play(kOpenSound);
  if (!row->szpath().empty()) ShowPicture(*achievement, kLobbyBundle, row->szpath());
  getchenghaoFX.Play(row->ifxid(), object());
  desc->SetText(LanUtil::getValue(kReachedText, AchievementWords(row->szname())));
  CallLater(kAutoClose, kShownSeconds, [this] { Finish(); });
}

// The buttons stay out of the picture that is shared.
void AchievementGetWindow::Share(ShareSendType where) {
  OfferSharing(false);
  // The timer keeps running during sharing, so this window may be gone when the callback comes;
  // hence the test of the reference.
  UIManager::Ins().Show("Share", where, [self = Ref(this)] {
    if (self) self->OfferSharing(true);
  });
}

void AchievementGetWindow::OfferSharing(bool offered) {
  shareTimeline->SetActive(offered);
  shareSession->SetActive(offered);
}

// The window goes first, because the callback may open the next one under the same key.
void AchievementGetWindow::Finish() {
  AudioManager::Ins().stop(kOpenSound);
  AudioManager::Ins().play(kCloseSound);
  // Emptied before it is run, so a second Finish finds nothing to call, and a callback that opens
  // the window again can store a new one.
  const Action closed = std::exchange(CallBack, nullptr);
  Close();
  if (closed) closed();
}

void AchievementGetWindow::Dispose() {
  // Stops a waiting AutoClose, which would otherwise call Finish on a disposed window.
  CancelCalls();
  getchenghaoFX.Cancel();
  BaseWindow::Dispose();
}

}  // namespace hall

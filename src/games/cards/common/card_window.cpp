/*
 * Repeats a join request through a named delayed call that checks a flag and starts over, and
 * opens pop-ups whose closing callbacks come back to the window. Those callbacks hold a Ref to the
 * window and test it first, since the window may be gone by the time they run.
 */
#include "games/cards/common/card_window.h"

#include "engine/base/type.h"
#include "lobby/data/achievement_data_mgr.h"
#include "lobby/data/red_point_util.h"
#include "ui/windows/ui_manager.h"

namespace hall {

void CardWindow::RequestJoinGame() {
  // The flag is cleared and the check queued before the request goes out, so an answer that came
  // during SendJoinRequest itself would still set the flag and cancel the check.
  enterGameRes_ = false;
  CancelCalls(kJoinCheck);
  CallLater(kJoinCheck, kJoinRetrySeconds, [this] { checkEnterGame(); });
  SendJoinRequest();
}

void CardWindow::checkEnterGame() {
  if (!enterGameRes_) return RequestJoinGame();
  enterGameRes_ = false;
}

void CardWindow::JoinAnswered() {
  enterGameRes_ = true;
  CancelCalls(kJoinCheck);
}

void CardWindow::setTaskPoint() {
  if (settingRedPoint) settingRedPoint->SetActive(RedPointUtil::IsHaveRedPoint());
}

void CardWindow::ShowQueuedAchievements(Action done) {
  AchievementDataMgr& achievements = AchievementDataMgr::getInstance();
  if (achievements.GetPopWindowRecordCount() < 1) {
    if (done) done();
    return;
  }
  const int first = achievements.GetPopWindowRecord().front();
  // Removed before the pop-up opens, so the call made from its callback takes the next record and
  // the chain ends once none is left.
  achievements.RemovePopWindowRecord(first);
  const Ref<CardWindow> alive = this;
  UIManager::Ins().Show("AchievementGet", first, [alive, done] {
    if (alive) alive->ShowQueuedAchievements(done);
  });
}

void CardWindow::ShareWithout(std::vector<Ref<Object>> buttons, Action afterwards) {
  for (Object* button : buttons) {
    if (button) button->SetActive(false);
  }
  const Ref<CardWindow> alive = this;
  UIManager::Ins().Show("Share", {}, [alive, buttons, afterwards] {
    if (!alive) return;
    for (Object* button : buttons) {
      if (button) button->SetActive(true);
    }
    if (afterwards) afterwards();
  });
}

void CardWindow::Describe(Type<CardWindow>& type) {
  using Self = CardWindow;
  type.Base<BaseWindow>().Field("settingRedPoint", &Self::settingRedPoint);
  type.Method("RequestJoinGame", &Self::RequestJoinGame).Method("setTaskPoint", &Self::setTaskPoint);
}

}  // namespace hall

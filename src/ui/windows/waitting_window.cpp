/*
 * Runs a wait in two timed steps: the cover is clear at first, then it darkens, and only from
 * there does the time-out count. Showing the window again cancels the pending steps and starts
 * over.
 */
#include "ui/windows/waitting_window.h"

#include "engine/base/type.h"
#include "engine/widgets/sprite.h"
#include "resources/loaders/sync_load_manager.h"
#include "ui/windows/prompts.h"

namespace hall {
namespace {

constexpr float kDarkenAfterSeconds = 0.3f;

}  // namespace

void WaittingWindow::OnCreate() {
  // Before the bundles are there, the template's own picture serves.
  if (auto mask = SyncLoadManager::Ins().FindImage("publicres", "frame_blackmask")) bg_->SetPicture(mask);
}

void WaittingWindow::Show(const std::string& key, const Value& openParam, const Action& callBack) {
  BaseWindow::Show(key, openParam, nullptr);
  if (!object().activeInHierarchy()) return;
  CancelCalls();
  callBack_ = callBack;
  bg_->object().SetActive(false);
  CallLater("Darken", kDarkenAfterSeconds, [this] { Darken(); });
}

void WaittingWindow::Darken() {
  if (!object().activeInHierarchy()) return;
  bg_->object().SetActive(true);
  // With the default of 5 seconds, the time-out comes about 5.3 seconds after `Show`.
  CallLater("TimeOut", static_cast<float>(waittingTime_), [this] { TimeOut(); });
}

// Closing comes first, so that the action may begin the next wait.
void WaittingWindow::TimeOut() {
  // The action is taken out first, because `Dispose` clears the field and a wait begun by the
  // action stores its own there.
  const Action action = std::exchange(callBack_, nullptr);
  Close();
  if (action) {
    action();
  } else {
    ShowToast(CommonText::kTimedOut);
  }
}

void WaittingWindow::Dispose() {
  // The pending calls hold `this`, so they are cancelled before the base disposes of the window.
  CancelCalls();
  callBack_ = nullptr;
  BaseWindow::Dispose();
}

void WaittingWindow::Describe(Type<WaittingWindow>& type) {
  type.Base<BaseWindow>()
      .Field("bg", &WaittingWindow::bg_)
      .Field("waittingTime", &WaittingWindow::waittingTime_);
}

}  // namespace hall

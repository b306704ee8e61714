/*
 * Keeps a proxy and a mediator registered from `Show` to `Hide` and hands the window to its back
 * button. The rest is the base window's work.
 */
#include "lobby/profile/ranks/ranking_window.h"

#include "core/base/app_facade.h"
#include "engine/base/log.h"
#include "engine/base/type.h"
#include "engine/widgets/sprite.h"
#include "ui/controls/come_back.h"

namespace hall {

// Relies on the registration made in `Show`; nothing here creates a proxy.
RankingProxy* RankingProxy::instances() { return facade().RetrieveProxy<RankingProxy>(); }

void RankingProxy::Describe(Type<RankingProxy>& type) { type.Static("instances", &RankingProxy::instances); }

void RankingWindow::Describe(Type<RankingWindow>& type) {
  type.Base<BaseWindow>().Field("back", &RankingWindow::back).Field("bg", &RankingWindow::bg);
}

void RankingWindow::OnStart() {
  // The layout may leave out the back button, as it may the background.
  if (back) back->setWin(this);
}

void RankingWindow::Show(const std::string& key, const Value& openParam, const Action& callBack) {
  BaseWindow::Show(key, openParam, callBack);
  roles().AddProxy<RankingProxy>();
  roles().AddMediator<Mediator>("RankingMediator");
}

void RankingWindow::Hide(bool isDestroy, const Action& callBack) {
  BaseWindow::Hide(isDestroy, callBack);
  // Takes back what `Show` registered, once the base class has handled the hiding.
  roles().Clear();
}

void RankingWindow::Dispose() {
  Log::Info("RankingWindow.Dispose............");
  BaseWindow::Dispose();
}

void RankingWindow::OnDestroy() {
  if (bg) bg->SetPicture(nullptr);
  Log::Info("RankingWindow.Destroy............");
}

}  // namespace hall

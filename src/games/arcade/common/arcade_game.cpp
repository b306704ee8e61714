/*
 * Takes the scene's controller from its creation to the first join: it makes itself the running
 * one, loads the window once, and hands over to the window, which asks for the join. The load
 * answers through a callback, so `loading_` covers the time until `mUI` is set.
 */
#include "games/arcade/common/arcade_game.h"

#include "engine/base/log.h"
#include "engine/base/type.h"
#include "games/arcade/common/arcade_window.h"
#include "games/common/live.h"
#include "ui/windows/ui_parent.h"

namespace hall {

ArcadeGame* ArcadeGame::Running() { return Live<ArcadeGame>::Get(); }

void ArcadeGame::OnCreate() { Live<ArcadeGame>::Hold(*this); }

void ArcadeGame::OnDestroy() { Live<ArcadeGame>::Release(*this); }

void ArcadeGame::LoadWindow() {
  const ArcadeSetup& game = setup();
  if (!game.loadingLog.empty()) Log::Error("{}", game.loadingLog);
  if (mUI || loading_) return;
  loading_ = true;
  LoadTableWindow(*this, std::string(game.window), std::string(game.bundle), [this](Object* window) {
    // Cleared for a failed load too, so that `LoadWindow` can be called again.
    loading_ = false;
    if (window) OnUIShow(*window);
  });
}

void ArcadeGame::OnUIShow(Object& window) {
  const ArcadeSetup& game = setup();
  if (!game.shownLog.empty()) Log::Info("{}", game.shownLog);
  mUI = window.GetComponent<ArcadeWindow>();
  // Without the component `mUI` stays null and no join is sent.
  if (!mUI) return Log::Error("{} has no window of an arcade game", game.window);
  UIParent* ui = UIParent::Ins();
  // A camera that is already set is kept.
  if (!uiCamera && ui) uiCamera = ui->uiCamera;
  mUI->RequestJoinGame();
}

void ArcadeGame::Describe(Type<ArcadeGame>& type) {
  using Self = ArcadeGame;
  type.Field("uiCamera", &Self::uiCamera).Field("mUI", &Self::mUI);
  type.Method("LoadWindow", &Self::LoadWindow).Method("Init", &Self::Init);
  type.Method("JoinRoomRequest", &Self::JoinRoomRequest);
}

void ArcadeBackground::Describe(Type<ArcadeBackground>& type) { type.Base<ScreenBackground>(); }

}  // namespace hall

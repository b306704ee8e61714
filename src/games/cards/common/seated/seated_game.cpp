/*
 * Loads a seated table's window and passes it to the derived game. LoadWindow takes the asset and
 * bundle names from setup(), and its callback stores the window in mUI before calling OnUIShow, so
 * the game can already use mUI there.
 */
#include "games/cards/common/seated/seated_game.h"

#include "engine/base/type.h"
#include "ui/windows/ui_parent.h"

namespace hall {

void SeatedGame::LoadWindow() {
  // loading_ covers the time until mUI is set, so OnStart and Init together start one load.
  if (mUI || loading_) return;
  loading_ = true;
  const SeatedSetup& table = setup();
  UIParent* root = UIParent::Ins();
  if (root && !uiCamera) uiCamera = root->uiCamera;
  LoadTableWindow(*this, std::string(table.windowAsset), std::string(table.bundle), [this](Object* window) {
    loading_ = false;
    // Without a window, mUI stays empty and loading_ is already false, so a later LoadWindow tries
    // again.
    if (!window) return;
    mUI = *window;
    OnUIShow(*window);
  });
}

void SeatedGame::Describe(Type<SeatedGame>& type) {
  using Self = SeatedGame;
  type.Field("uiCamera", &Self::uiCamera).Field("mUI", &Self::mUI);
  type.Method("LoadWindow", &Self::LoadWindow).Method("Init", &Self::Init);
  type.Method("JoinRoomRequest", &Self::JoinRoomRequest);
}

void SeatedBackground::Describe(Type<SeatedBackground>& type) { type.Base<ScreenBackground>(); }

}  // namespace hall

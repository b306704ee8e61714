#include "games/cards/common/seated/seated_game.h"

#include "engine/base/type.h"
#include "engine/render/screen.h"
#include "engine/widgets/sprite.h"
#include "resources/loaders/k_resource_manager.h"
#include "resources/loaders/sync_load_manager.h"
#include "ui/windows/ui_parent.h"

namespace hall {

void SeatedGame::LoadWindow() {
  if (mUI || loading_) return;
  loading_ = true;
  const SeatedSetup& table = setup();
  UIParent* root = UIParent::Ins();
  if (root && !uiCamera) uiCamera = root->uiCamera;
  KResourceManager::Instanse().LoadFromBundle(
      *this, std::string(table.windowAsset), std::string(table.bundle), [this](Object* prototype) {
        loading_ = false;
        if (!prototype) return Log::Error("{} did not load", setup().windowAsset);
        UIParent* ui = UIParent::Ins();
        Object* parent = ui && ui->normalRoot ? ui->normalRoot.get() : &object();
        Object& window = prototype->Clone(parent);
        window.SetLocalPosition({});
        mUI = window;
        OnUIShow(window);
      });
}

void SeatedGame::Describe(Type<SeatedGame>& type) {
  using Self = SeatedGame;
  type.Field("uiCamera", &Self::uiCamera).Field("mUI", &Self::mUI);
  type.Method("LoadWindow", &Self::LoadWindow).Method("Init", &Self::Init);
  type.Method("JoinRoomRequest", &Self::JoinRoomRequest);
}

void SeatedBackground::OnCreate() {
  if (!mBackBG) return;
  mBackBG->SetPicture(
      SyncLoadManager::Ins().LoadSprite(std::string(setup().bundle), std::string(setup().background)));
  mBackBG->SetColor(Color{1, 1, 1, 1});
}

void SeatedBackground::Fit() {
  const Vec2 screen = The<Screen>().SizeInUnits();
  if (!mBackBG || screen == fitted_) return;
  fitted_ = screen;
  mBackBG->SetSize({screen.x, screen.y + 2});
}

void SeatedBackground::Describe(Type<SeatedBackground>& type) {
  type.Field("mBackBG", &SeatedBackground::mBackBG);
}

}  // namespace hall

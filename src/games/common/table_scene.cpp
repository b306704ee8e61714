/*
 * Places a loaded window under the interface root and keeps a picture fitted to the screen. The
 * background takes its picture from the subclass once, on creation, while `Fit` runs at the start
 * and on every update, so a change of screen shape needs no event.
 */
#include "games/common/table_scene.h"

#include "engine/base/log.h"
#include "engine/base/type.h"
#include "engine/render/screen.h"
#include "engine/widgets/sprite.h"
#include "resources/loaders/k_resource_manager.h"
#include "resources/loaders/sync_load_manager.h"
#include "ui/windows/ui_parent.h"

namespace hall {

void LoadTableWindow(Component& owner, const std::string& asset, const std::string& bundle,
                     std::function<void(Object* window)> shown) {
  // `owner` is captured by reference, which relies on the loader dropping the callback once the
  // owner is gone.
  KResourceManager::Instanse().LoadFromBundle(
      owner, asset, bundle, [&owner, asset, shown = std::move(shown)](Object* prototype) {
        if (!prototype) {
          Log::Error("{} did not load", asset);
          return shown(nullptr);
        }
        UIParent* ui = UIParent::Ins();
        Object* parent = ui && ui->normalRoot ? ui->normalRoot.get() : &owner.object();
        Object& window = prototype->Clone(parent);
        // The clone is set at its parent's origin, whatever position the prototype was saved with.
        window.SetLocalPosition({});
        shown(&window);
      });
}

void ScreenBackground::OnCreate() {
  if (!mBackBG) return;
  mBackBG->SetPicture(SyncLoadManager::Ins().LoadSprite(bundle(), picture()));
  mBackBG->SetColor(Color{1, 1, 1, 1});
}

void ScreenBackground::Fit() {
  if (!mBackBG || !fitsScreen()) return;
  const Vec2 screen = The<Screen>().SizeInUnits();
  // `fitted_` starts at zero, so the first call with a real size gets through and later ones stop
  // here until the size changes. A screen of 10 by 6 gives a picture of 10 by 8.
  if (screen == fitted_) return;
  fitted_ = screen;
  mBackBG->SetSize({screen.x, screen.y + 2});
}

void ScreenBackground::Describe(Type<ScreenBackground>& type) {
  type.Field("mBackBG", &ScreenBackground::mBackBG);
}

}  // namespace hall

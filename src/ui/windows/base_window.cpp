/*
 * Carries a window from show to disposal. `Show` records the key and parameter and activates the
 * object; `Hide` either deactivates it for later use or disposes of it. `Close` goes through the
 * manager when the manager knows this window by its key.
 */
#include "ui/windows/base_window.h"

#include "engine/base/type.h"
#include "ui/windows/ui_manager.h"

namespace hall {

void BaseWindow::Show(const std::string& key, const Value& openParam, const Action& callBack) {
  if (callBack) Guarded("showing a window", callBack);
  Key = key;
  openParam_ = openParam;
  // `callBack` has already run by now, and an object that is doomed must not be activated again.
  if (!object().doomed()) object().SetActive(true);
}

void BaseWindow::Hide(bool isDestroy, const Action& callBack) {
  if (callBack) Guarded("hiding a window", callBack);
  if (isDestroy) {
    Dispose();
  } else {
    object().SetActive(false);
  }
}

void BaseWindow::Dispose() {
  // The flag is set before anything else, so a repeated or nested call returns here and the depths
  // are given back once.
  if (std::exchange(disposed_, true)) return;
  UIManager::Ins().ReturnDepths(*this);
  roles_.Clear();
  if (!DestroysOnDispose()) return;
  object().Destroy();
  // It takes no more steps or taps in what is left of the frame.
  object().SetActive(false);
}

void BaseWindow::Close() {
  UIManager& manager = UIManager::Ins();
  // The key may by now belong to another window, or to none; hiding by key would then miss this
  // one, so it hides itself unless already disposed.
  if (manager.GetUI(Key) == this) {
    manager.Hide(Key, true);
  } else if (!disposed_) {
    Hide(true, nullptr);
  }
}

int BaseWindow::PanelDepth() const {
  const UIManager& manager = UIManager::Ins();
  switch (uitype) {
    // With the counter at 12 and 3 depths taken, the window holds 9 to 11 and the result is 8.
    // Depths taken later by another window of the type would shift this.
    case UIType::Normal: return manager.currentNormalPanelDepth() - thisNormalPanelCount - 1;
    case UIType::PopUp: return manager.currentpopUpPanelDepth() - thisPopUpPanelCount - 1;
    default: return 0;
  }
}

void BaseWindow::Describe(Type<BaseWindow>& type) {
  type.Field("uitype", &BaseWindow::uitype)
      .Field("uishowtype", &BaseWindow::uishowtype)
      .Field("uicollidertype", &BaseWindow::uicollidertype)
      .Field("defaultColliderAlpha", &BaseWindow::defaultColliderAlpha)
      .Computed("Key", [](BaseWindow& self) { return self.Key; })
      .Computed("PanelDepth", &BaseWindow::PanelDepth)
      .Computed("OpenParam", &BaseWindow::OpenParam)
      .Method("Refresh", &BaseWindow::Refresh)
      .Method("Show", &BaseWindow::Show)
      .Method("Hide", &BaseWindow::Hide)
      .Method("Dispose", &BaseWindow::Dispose)
      .Method("Close", &BaseWindow::Close);
}

}  // namespace hall

// Opens, stacks, layers and closes windows by key; the `OpenModule` table says where each key's template
// lies. It also fronts the dialog, the waiting screen and the toasts (prompts.h has the short forms). One
// instance, in the registry. Any window's `Show`, `Hide` or callback may call back into it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/fwd.h"
#include "engine/base/value.h"

namespace hall {

class BaseWindow;
class WindowCollider;
enum class UIShowType;

class UIManager : public Tracked {
 public:
  // Where the two depth counters start.
  static constexpr int normalPanelDepth = 2;
  static constexpr int popUpDepth = 200;

  static UIManager& Ins();

  // Keys go by value, because a caller often passes a window's own.
  void Show(std::string key, const Value& param = {}, const Action& callBack = nullptr);
  void Hide(std::string key, bool isDestroy, const Action& callBack = nullptr);
  // One more window of that key, which is neither registered nor layered, and closes itself.
  void ShowNoLimitPopUp(const std::string& key, const Value& param = {});
  void HideAll();
  void DisposeAll();

  // The registered window, shown or hidden; null when there is none.
  BaseWindow* GetUI(std::string_view key) const;
  template <class T>
  T* GetUI(std::string_view key) const {
    return dynamic_cast<T*>(GetUI(key));
  }
  // True for a hidden window too.
  bool GetUIActiveInHierarchy(std::string_view key) const { return GetUI(key) != nullptr; }

  // A blank `cancel` gives one button. The dialog has closed by the time an action runs; the texts are never
  // read as markup.
  void ShowPopUp(std::string title, std::string msg, std::string sure, std::string cancel = {},
                 Owned<void()> sureCall = {}, Owned<void()> cancelCall = {});
  void HidePopUp();
  // `callback` runs at the time-out, in place of the usual toast. `msg` is not shown.
  void ShowWaitting(std::string_view msg = {}, Owned<void()> callback = {});
  void HideWaitting();
  // Which wait the waiting screen shows: each `ShowWaitting` begins the next one, numbered from 1; 0 while
  // the screen is closed. A request that keeps the screen for its own answer knows by it whether the screen
  // is still its own.
  unsigned CurrentWait() const;
  void ShowAlert(std::string msg);

  // Whether a pop-up that veils the screen (one with a collider) is shown: what lies under it gives way.
  bool PopUpShown() const;

  const std::string& CurrentOpenWinName() const { return currentOpenWinName_; }
  WindowCollider* GetWinCollider() const;
  // The stack of normal windows, oldest first.
  const std::vector<std::string>& NormalWindowList() const { return normalWindowList_; }
  int currentNormalPanelDepth() const { return currentNormalPanelDepth_; }
  int currentpopUpPanelDepth() const { return currentpopUpPanelDepth_; }
  // For `BaseWindow::Dispose`.
  void ReturnDepths(const BaseWindow& window);
  // While the veil lies under `window`, it shows at `fraction` of its alpha: a window that fades out as it
  // goes takes its veil with it.
  void FadeVeil(const BaseWindow& window, float fraction);

  static void Describe(Type<UIManager>& type);

 private:
  struct Entry {
    std::string key;
    Ref<BaseWindow> window;
  };

  BaseWindow* Open(const std::string& key);
  void ApplyShowType(const BaseWindow& window);
  void NumberDepths(BaseWindow& window);
  void RaiseAbovePopUps(BaseWindow& window) const;
  void Register(const std::string& key, BaseWindow& window);
  void Unregister(std::string_view key);
  void LoadCollider();
  void BringToFront(const std::string& key, BaseWindow& window);
  void PlaceCollider(const BaseWindow& window);
  void ReturnCollider(const BaseWindow& closed);
  void LeaveStack(const std::string& key, UIShowType showType);
  void ShowPrevious();
  void DisposeAllBut(const BaseWindow* spared);

  std::vector<Entry> showWindows_;  // Oldest first.
  std::vector<std::string> normalWindowList_;
  Ref<WindowCollider> winCollider_;
  Ref<const BaseWindow> veiled_;  // the window that the veil lies under
  std::string currentOpenWinName_;
  int currentNormalPanelDepth_ = normalPanelDepth;
  int currentpopUpPanelDepth_ = popUpDepth;
  // How often a window has come to the front: tells whether a callback has opened one meanwhile.
  unsigned frontChanges_ = 0;
  unsigned waits_ = 0;  // The waits begun.
};

}  // namespace hall

// The base of every window that `UIManager` opens by key. A window overrides `Show`, calls the base and fills
// itself; the base's `Dispose` removes its `roles()` and destroys its object.
#pragma once

#include <string>

#include "engine/base/value.h"
#include "engine/scene/component.h"
#include "ui/windows/role_scope.h"

namespace hall {

enum class UIType {
  Normal,        // a page: it joins the stack
  PopUp,         // lies over the pages
  NoLimitPopUp,  // keeps the depths of its template
};

// What showing a `Normal` window does to the others.
enum class UIShowType { DoNothing, DestroyOther, HideLastNormal };

// Whether the screen below the window is dimmed and takes no touches.
enum class UIColliderType { None, Normal };

class BaseWindow : public Component {
 public:
  static constexpr float kUsualColliderAlpha = -1;

  // Set on the template.
  UIType uitype = UIType::Normal;
  UIShowType uishowtype = UIShowType::DoNothing;
  UIColliderType uicollidertype = UIColliderType::None;
  float defaultColliderAlpha = kUsualColliderAlpha;

  // The depths that it has taken from each of the manager's counters.
  int thisNormalPanelCount = 0;
  int thisPopUpPanelCount = 0;
  // The key of the last show.
  std::string Key;

  virtual void Refresh() {}
  // These two run `callBack` first.
  virtual void Show(const std::string& key, const Value& openParam, const Action& callBack);
  virtual void Hide(bool isDestroy, const Action& callBack);
  virtual void Dispose();
  // After a change of language, when every `CLabel` and `CTexture` has followed it: for texts that code sets.
  virtual void OnLanguageChanged() {}

  // Has the manager hide it with destruction: what a close button does. Templates may say tap = "Close".
  void Close();

  // One below its lowest panel, provided that it is the newest of its type.
  int PanelDepth() const;
  const Value& OpenParam() const { return openParam_; }
  bool disposed() const { return disposed_; }

  static void Describe(Type<BaseWindow>& type);

 protected:
  // False for a window that stays on screen after disposal, until its scene goes.
  virtual bool DestroysOnDispose() const { return true; }

  RoleScope& roles() { return roles_; }

 private:
  Value openParam_;
  RoleScope roles_;
  bool disposed_ = false;
};

}  // namespace hall

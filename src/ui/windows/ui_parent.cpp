/*
 * Publishes the UI root created last, finds the objects that windows hang from, and passes a
 * change of language on. Creation registers the instance, fills the references that were left
 * unset and then starts listening; destruction lets go of all this. The instance reference and the
 * settings object are kept outside the component, so neither depends on one scene's root.
 */
#include "ui/windows/ui_parent.h"

#include "core/base/global_variable.h"
#include "engine/base/type.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "resources/loaders/resources_load_manager.h"
#include "ui/language/language_setting.h"
#include "ui/language/localised.h"
#include "ui/windows/base_window.h"

namespace hall {
namespace {

constexpr char kSettingsTemplate[] = "Prefab/Common/GameSetting";

struct CurrentRoot {
  Ref<UIParent> ins;
};

// The clone is kept in the globals, so later calls return the same object while it lives. A
// template that can't be loaded leaves the reference null, and the next call tries again.
Object* SettingsObject() {
  Ref<Object>& settings = globals().gameSeting;
  if (settings) return settings;
  const Value prototype = ResourcesLoadManager::Ins().Load(kSettingsTemplate, AssetKind::Template, false);
  if (const Object* found = prototype.Get<Object>()) {
    settings = found->Clone();
    settings->KeepAcrossScenes();
  }
  return settings;
}

}  // namespace

UIParent* UIParent::Ins() { return The<CurrentRoot>().ins; }

void UIParent::OnCreate() {
  The<CurrentRoot>().ins = this;
  // A root set beforehand stays. Otherwise the search below this object comes first, so a
  // like-named object elsewhere in the scene serves only when this tree has none.
  const auto findIfUnset = [this](Ref<Object>& root, std::string_view name) {
    if (!root) root = object().FindDescendant(name);
    if (!root) root = The<World>().top().FindDescendant(name);
  };
  findIfUnset(normalRoot, "NormalRoot");
  findIfUnset(popupRoot, "PopupRoot");
  findIfUnset(colliderRoot, "ColliderRoot");
  if (!LoadRequestRoot) LoadRequestRoot = SettingsObject();
  if (!uiCamera) uiCamera = Camera::For(object());
  roles_.Listen(LanguageSetting::kChanged, *this, &UIParent::FollowLanguage);
}

void UIParent::OnDestroy() {
  roles_.Clear();
  normalRoot = popupRoot = colliderRoot = LoadRequestRoot = nullptr;
  // A newer root may have registered itself already; clearing without this check would wipe out
  // its entry.
  if (Ins() == this) The<CurrentRoot>().ins = nullptr;
}

void UIParent::FollowLanguage() {
  RefreshLanguage(object());
  // The scene's own objects beside the UI root: tables, reels and the like.
  const Object* topOfRoot = &object();
  while (topOfRoot->parent()) topOfRoot = topOfRoot->parent();
  for (const auto& top : The<World>().top().children()) {
    if (top.get() != topOfRoot) RefreshPictures(*top);
  }
  for (BaseWindow* window : object().GetComponentsInChildren<BaseWindow>()) {
    const bool inUse = window->IsRunning() || !window->Key.empty();
    if (inUse && !window->disposed())
      Guarded("changing the language", [window] { window->OnLanguageChanged(); });
  }
}

void UIParent::Describe(Type<UIParent>& type) {
  type.Static("Ins", &Ins)
      .Field("normalRoot", &UIParent::normalRoot)
      .Field("popupRoot", &UIParent::popupRoot)
      .Field("colliderRoot", &UIParent::colliderRoot)
      .Field("LoadRequestRoot", &UIParent::LoadRequestRoot)
      .Field("uiCamera", &UIParent::uiCamera);
}

}  // namespace hall

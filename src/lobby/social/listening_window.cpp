#include "lobby/social/listening_window.h"

#include "engine/base/type.h"
#include "engine/widgets/sprite.h"
#include "resources/loaders/sync_load_manager.h"
#include "ui/language/localised.h"
#include "ui/windows/prompts.h"

namespace hall {

void ListeningWindow::Describe(Type<ListeningWindow>& type) {
  type.Base<BaseWindow>().Method("RefreshLanguage", &ListeningWindow::RefreshLanguage);
}

void ListeningWindow::Hide(bool isDestroy, const Action& callBack) {
  BaseWindow::Hide(isDestroy, callBack);
  roles().Clear();
}

void ListeningWindow::RefreshLanguage() { hall::RefreshLanguage(object()); }

WindowMediator::WindowMediator(std::string_view name, ListeningWindow& window) : Mediator(name) {
  Listen("TAB_LANGUAGE", window, &ListeningWindow::RefreshLanguage);
}

bool IsRefusal(int code) { return code != 0 && !CheckResult(code); }

void Dress(Sprite& sprite, const std::string& bundle, const std::string& path) {
  if (PicturePtr picture = SyncLoadManager::Ins().FindImage(bundle, path))
    sprite.SetPicture(std::move(picture));
}

}  // namespace hall

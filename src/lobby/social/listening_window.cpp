/*
 * Ends a social window's roles as it hides, and redraws its texts when the language changes, which
 * a `WindowMediator` learns from TAB_LANGUAGE.
 */
#include "lobby/social/listening_window.h"

#include "engine/base/type.h"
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

// The `hall::` is needed: inside the class the bare name finds this method, which takes no
// argument.
void ListeningWindow::RefreshLanguage() { hall::RefreshLanguage(object()); }

WindowMediator::WindowMediator(std::string_view name, ListeningWindow& window) : Mediator(name) {
  Listen("TAB_LANGUAGE", window, &ListeningWindow::RefreshLanguage);
}

// Code 0, which an unset protocol number reads as, is settled before `CheckResult` is asked, so an
// absent code counts as no refusal.
bool IsRefusal(int code) { return code != 0 && !CheckResult(code); }

}  // namespace hall

// What the social windows share: proxies and mediators that last from `Show` to `Hide`.
#pragma once

#include <string_view>

#include "ui/windows/base_window.h"

namespace hall {

// Its `roles()` end whenever it hides, not only when it is disposed of.
class ListeningWindow : public BaseWindow {
 public:
  void Hide(bool isDestroy, const Action& callBack) override;
  void RefreshLanguage();

  static void Describe(Type<ListeningWindow>& type);
};

// Hands notifications to a window, and has it follow a change of language.
class WindowMediator : public Mediator {
 protected:
  WindowMediator(std::string_view name, ListeningWindow& window);

  // A body of another class is passed over.
  template <class Window, class Body>
  void Relay(std::string_view notification, Window& window, void (Window::*handler)(const Body&)) {
    Listen(notification, window, [&window, handler](const Value& body) {
      if (const Body* const typed = body.Get<Body>()) (window.*handler)(*typed);
    });
  }
};

// For a list reply, whose code may be absent: true, after a toast of its text, when it reports a failure.
bool IsRefusal(int code);

}  // namespace hall

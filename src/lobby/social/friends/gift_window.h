// The window "Gift", a frame for presents between friends that holds no function of its own: its proxy,
// mediator and command only reserve their names for scripts.
#pragma once

#include "lobby/social/listening_window.h"

namespace hall {

class GiftProxy : public Proxy {
 public:
  GiftProxy() : Proxy("GiftProxy") {}
  // Null while the window is closed.
  static GiftProxy* instances() { return facade().RetrieveProxy<GiftProxy>(); }
};

class GiftMediator : public Mediator {
 public:
  GiftMediator() : Mediator("GiftMediator") {}
};

// The gate has no request for the gift list.
class GiftCommand : public Command {
 public:
  void Execute(const Notification&) override {}
};

class GiftWindow : public ListeningWindow {
 public:
  void Show(const std::string& key, const Value& openParam, const Action& callBack) override {
    BaseWindow::Show(key, openParam, callBack);
    roles().AddProxy<GiftProxy>();
    roles().AddMediator<GiftMediator>();
  }
};

}  // namespace hall

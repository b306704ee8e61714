// The least that a feature is made of: a window, its mediator, its proxy and a command. A starting point to
// copy.
#pragma once

#include "engine/facade/facade.h"
#include "ui/windows/base_window.h"

namespace hall {

class DemoProxy : public Proxy {
 public:
  static constexpr char NAME[] = "DemoProxy";

  DemoProxy() : Proxy(NAME) {}
};

// Its roles exist while it is shown.
class DemoWindow : public BaseWindow {
 public:
  void Show(const std::string& key, const Value& openParam, const Action& callBack) override;
  void Hide(bool isDestroy, const Action& callBack) override;
};

class DemoMediator : public Mediator {
 public:
  static constexpr char NAME[] = "DemoMediator";

  explicit DemoMediator(DemoWindow& window) : Mediator(NAME), view(window) {}

  const Ref<DemoWindow> view;
};

class DemoCommand : public Command {
 public:
  void Execute(const Notification& notification) override;

 private:
  Ref<DemoProxy> proxy_;
};

}  // namespace hall

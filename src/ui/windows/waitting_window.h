// Covers the screen while a request is under way. It darkens only if the wait lasts, and gives up after a
// while. `UIManager::ShowWaitting` opens it.
#pragma once

#include "ui/windows/base_window.h"

namespace hall {

class Sprite;

class WaittingWindow : public BaseWindow {
 public:
  // Starts the wait anew. `callBack` does not run now: it is the action of the time-out.
  void Show(const std::string& key, const Value& openParam, const Action& callBack) override;
  void Dispose() override;

  static void Describe(Type<WaittingWindow>& type);

 protected:
  void OnCreate() override;

 private:
  void Darken();
  void TimeOut();

  Ref<Sprite> bg_;
  int waittingTime_ = 5;  // Seconds from the darkening.
  Action callBack_;
};

}  // namespace hall

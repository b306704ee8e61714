// The back button of a lobby window: it closes and destroys the window that it was given. `kit.BackButton`
// makes one.
#pragma once

#include "engine/scene/component.h"

namespace hall {

class BaseWindow;

class ComeBack : public Component {
 public:
  Ref<Object> backBtn;

  void setWin(BaseWindow* window);

  static void Describe(Type<ComeBack>& type);

 protected:
  void OnStart() override;

 private:
  void OnBack();

  Ref<BaseWindow> currentWin_;
};

}  // namespace hall

/*
 * Ties a tap on the back button, or on the component's own object if none is set, to hiding one
 * window.
 */
#include "ui/controls/come_back.h"

#include <utility>

#include "engine/base/type.h"
#include "engine/input/pointer_listener.h"
#include "ui/windows/base_window.h"
#include "ui/windows/ui_manager.h"

namespace hall {

void ComeBack::setWin(BaseWindow* window) { currentWin_ = window; }

void ComeBack::OnStart() {
  OnTap(*this, backBtn ? backBtn.get() : &object(), [this] { OnBack(); });
}

void ComeBack::OnBack() {
  // The window is let go first, so a second tap does nothing until setWin gives another.
  if (const Ref<BaseWindow> window = std::exchange(currentWin_, nullptr))
    UIManager::Ins().Hide(window->Key, true);
}

void ComeBack::Describe(Type<ComeBack>& type) {
  type.Field("backBtn", &ComeBack::backBtn).Method("setWin", &ComeBack::setWin);
}

}  // namespace hall

/*
 * Ties the demo proxy and mediator to the time that the window is open: Show registers them after
 * the base window has been shown, and Hide removes them before the base window is hidden. The
 * command looks the proxy up by type when it runs.
 */
#include "core/flow/demo_feature.h"

#include "core/base/app_facade.h"

namespace hall {

void DemoWindow::Show(const std::string& key, const Value& openParam, const Action& callBack) {
  BaseWindow::Show(key, openParam, callBack);
  facade().RegisterProxy<DemoProxy>();
  facade().RegisterMediator<DemoMediator>(*this);
}

void DemoWindow::Hide(bool isDestroy, const Action& callBack) {
  facade().RemoveProxy(DemoProxy::NAME);
  facade().RemoveMediator(DemoMediator::NAME);
  BaseWindow::Hide(isDestroy, callBack);
}

void DemoCommand::Execute(const Notification& /*notification*/) {
  proxy_ = facade().RetrieveProxy<DemoProxy>();
}

}  // namespace hall

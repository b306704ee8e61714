/*
 * Backs the two binding popups, which share one life cycle: Show opens the base window and then
 * registers the named roles, and Hide closes it and clears them. The phone popup only lends its
 * script the code request and the resend countdown. The Facebook popup does its own work, from
 * signing in to sending the binding.
 */
#include "lobby/signin/bind_windows.h"

#include "core/base/offer.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "lobby/data/account_util.h"
#include "lobby/signin/facebook_sign_in.h"
#include "lobby/signin/public_proxy.h"
#include "lobby/signin/sms_code.h"
#include "protocol/lobby/signin.pb.h"

namespace hall {

// Each window's mediator and proxy carry only a name, by which scripts can tell that it is open.
void BindAccountWindow::Show(const std::string& key, const Value& openParam, const Action& callBack) {
  BaseWindow::Show(key, openParam, callBack);
  roles().AddMediator<Mediator>("BindAccountMediator");
  roles().AddProxy<Proxy>("BindAccountProxy");
}

void BindAccountWindow::Hide(bool isDestroy, const Action& callBack) {
  BaseWindow::Hide(isDestroy, callBack);
  // Without this the names would outlast the popup, and scripts would take it to be still open.
  roles().Clear();
}

void BindAccountWindow::Describe(Type<BindAccountWindow>& type) {
  using W = BindAccountWindow;
  type.Base<BaseWindow>().FIELD(W, vcodeBtn).FIELD(W, label);
  type.Method("Request",
              [](W&, const std::string& phone, const std::string& strCode) { RequestVCode(phone, strCode); });
  // The routine is started on the window, and the script chooses the length of the countdown.
  type.Method("SendVCodeTimer",
              [](W& self, int time) { self.StartRoutine(SendVCodeTimer(self.vcodeBtn, self.label, time)); });
}

void BindViewWindow::Show(const std::string& key, const Value& openParam, const Action& callBack) {
  BaseWindow::Show(key, openParam, callBack);
  roles().AddMediator<Mediator>("BindViewMediator");
  roles().AddProxy<Proxy>("BindViewProxy");
}

void BindViewWindow::Hide(bool isDestroy, const Action& callBack) {
  BaseWindow::Hide(isDestroy, callBack);
  roles().Clear();
}

void BindViewWindow::FaceBookLoginOnClick() {
  // The id is read inside the callback, because it is stored only just before that runs.
  SignInWithFacebook(*this, [this] { sendFackbook(AccountUtil::FaceBookID()); });
}

void BindViewWindow::sendFackbook(const std::string& id) {
  pb::SQBindPhone request;
  request.set_code("");
  request.set_appkey("");
  request.set_newphone("");
  request.set_facebookid(id);
  PublicProxy::Ins().BindPhone(request);
  // The player's data is requested after the binding has been sent, without waiting for its reply.
  PublicProxy::Ins().sendGetBaseData(AccountUtil::UserID());
}

void BindViewWindow::Describe(Type<BindViewWindow>& type) {
  type.Base<BaseWindow>().METHOD(BindViewWindow, FaceBookLoginOnClick).METHOD(BindViewWindow, sendFackbook);
}

}  // namespace hall

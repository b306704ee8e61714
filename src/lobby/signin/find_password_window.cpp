/*
 * Collects a phone number, a code and a new password, then sends them along one of three routes.
 * The window's open parameter picks between the account and the safe box; for the account, the
 * name of the opening window picks between the signed-out and the signed-in channel. Opening and
 * closing are announced as a pair of popup notifications.
 */
#include "lobby/signin/find_password_window.h"

#include "core/base/deployment.h"
#include "core/base/noti_const.h"
#include "core/base/offer.h"
#include "engine/widgets/input_field.h"
#include "lobby/data/account_util.h"
#include "lobby/data/window_params.h"
#include "lobby/signin/country_list.h"
#include "lobby/signin/login.h"
#include "lobby/signin/prompts.h"
#include "lobby/signin/public_proxy.h"
#include "lobby/signin/sms_code.h"
#include "net/net_proxy.h"
#include "protocol/lobby/bank.pb.h"
#include "protocol/lobby/signin.pb.h"

namespace hall {
namespace {

constexpr int kCodeSent = 2234;
constexpr int kSameAsLoginPassword = 2940;

}  // namespace

// Runs each time the window is enabled, which also closes a country popup left open. A code chosen
// earlier stays in `strCode`.
void FindPasswordWindow::OnEnable() { countries->RefreshCountryShow(); }

void FindPasswordWindow::Show(const std::string& key, const Value& openParam, const Action& callBack) {
  BaseWindow::Show(key, openParam, callBack);
  // A countdown left from an earlier opening must not carry over into this one.
  tickObj->Stop();
  facade().SendNotification(NotiConst::MSGID_COMMON_POPUP_OPEN_EVENT);
}

void FindPasswordWindow::Hide(bool isDestroy, const Action& callBack) {
  BaseWindow::Hide(isDestroy, callBack);
  // Balances the notification sent by Show; listeners that track open popups need both.
  facade().SendNotification(NotiConst::MSGID_COMMON_POPUP_CLOSE_EVENT);
}

void FindPasswordWindow::OnClickGetIdentifyCode() {
  tickObj->Start();
  RequestVCode(ipt_phone_find->text(), countries->strCode);
}

void FindPasswordWindow::OnClickCommitCode() {
  // Null when the window was opened without a `findPWData`. Every use below must allow for that.
  const findPWData* purpose = OpenParam().Get<findPWData>();
  const std::string& password = ipt_password_find->text();
  // Applies to the safe box only: its new password may not equal the login password. With "abc123"
  // as both, the form is refused; for an account reset the comparison is skipped.
  const bool reused = purpose && !purpose->isAccount && password == AccountUtil::LoginPassword();
  const bool complete = prompts::Passes({{ipt_identifycode_find->text().empty(), prompts::kNoCode},
                                         {password.empty(), prompts::kNoPassword},
                                         {ipt_Resetpassword->text() != password, prompts::kPasswordsDiffer},
                                         {ipt_phone_find->text().empty(), prompts::kNoPhone},
                                         {reused, kSameAsLoginPassword}});
  // The prompts have been dealt with by now, so the player hears about a faulty entry even when
  // there is no purpose. Past this line `purpose` can be dereferenced.
  if (!complete || !purpose) return;
  purpose->isAccount ? ResetAccountPassword(*purpose) : SetBankPassword();
}

void FindPasswordWindow::ResetAccountPassword(const findPWData& purpose) const {
  // Opened from the login window, there is no signed-in player yet, so the request goes through
  // `Login` and carries the deployment's key. From any other window it goes through `PublicProxy`.
  const bool signedOut = purpose.FromUIName == "AutoUpdate";
  pb::SQModifyPassword request;
  request.set_account(ipt_phone_find->text());
  request.set_newpassword(ipt_password_find->text());
  request.set_code(ipt_identifycode_find->text());
  request.set_appkey(signedOut ? deployment().appKey : "");
  signedOut ? Login::Ins().FindPassword(request) : PublicProxy::Ins().ReqModifyAPW(request);
}

// The proxy of the safe box or of the profile, whichever opened this, hears the answer.
void FindPasswordWindow::SetBankPassword() const {
  // Unlike the account reset, this request names no account or phone.
  pb::SQSetbankPassword request;
  request.set_newpassword(ipt_password_find->text());
  request.set_code(ipt_identifycode_find->text());
  request.set_appkey("");
  NetProxy::gate().SendMsg(MsgID::MSGID_SET_BANEK_PASSWORD, request);
}

void FindPasswordWindow::Describe(Type<FindPasswordWindow>& type) {
  using W = FindPasswordWindow;
  type.Base<BaseWindow>()
      .FIELD(W, ipt_phone_find)
      .FIELD(W, ipt_identifycode_find)
      .FIELD(W, ipt_password_find);
  type.FIELD(W, ipt_Resetpassword).FIELD(W, tickObj).FIELD(W, countries);
  type.METHOD(W, OnClickGetIdentifyCode).METHOD(W, OnClickCommitCode);
  // The script name stands for the inherited Close.
  type.Method("CloseFindUI", &W::Close);
  type.Method("CodeBtnOnClick", [](W& self) { self.countries->Open(); });
  type.Method("OnGetCodeSuc", [](W&) { ShowToast(kCodeSent); });
}

}  // namespace hall

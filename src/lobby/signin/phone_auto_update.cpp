/*
 * Signs a player in by phone code or by WeChat. The phone path checks the form, stores the code
 * and the login type, and hands over to Login. The WeChat path renews a stored refresh token or,
 * without one, lets the SDK ask for authorisation, whose code comes back through a lobby hook.
 * Both WeChat branches meet in AskForTokens, and success there stores the tokens and calls
 * enterGame. One failure count spans the branches.
 */
#include "lobby/signin/phone_auto_update.h"

#include "core/base/global_variable.h"
#include "core/base/lobby_hooks.h"
#include "core/base/offer.h"
#include "core/base/string_util.h"
#include "core/services/sdk_common.h"
#include "engine/base/json.h"
#include "engine/platform/http.h"
#include "engine/platform/uri.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/sprite.h"
#include "lobby/data/account_util.h"
#include "lobby/signin/login.h"
#include "lobby/signin/prompts.h"
#include "lobby/signin/sms_code.h"
#include "resources/loaders/sync_load_manager.h"
#include "ui/windows/ui_manager.h"

namespace hall {
namespace {

constexpr char kTokenRoutine[] = "WeChat tokens";
// The third failure ends the attempt: counts 1 and 2 call the step again, and 3 shows the toast.
constexpr int kMostFailures = 3;

constexpr int kCodeSent = 2234;
constexpr int kWeChatFailed = 902001;

// Each value is escaped before it enters the pattern, so a character such as "&" in a token cannot
// split the query.
template <class... Values>
std::string Address(const std::string& pattern, const Values&... values) {
  return StringUtil::StringFormat(pattern, EscapeUriComponent(values)...);
}

}  // namespace

PhoneAutoUpdate* PhoneAutoUpdate::Ins() { return UIManager::Ins().GetUI<PhoneAutoUpdate>(kKey); }

void PhoneAutoUpdate::OpenForWeChat() { UIManager::Ins().Show(kKey, ELoginType::wechat); }

void PhoneAutoUpdate::OnCreate() {
  prompts::StopWaiting();
  LoginWindow::OnCreate();
  loadBG->SetPicture(SyncLoadManager::Ins().LoadImage("loginres", "bg_login"));
  logoBG->SetPicture(SyncLoadManager::Ins().LoadImage("loginres", "bg_login_LOGO"));
  // Typing stores the number at once, which is why LoginByAccount has only the code and the type
  // left to store.
  ipt_account_login->onChange.Add(*this, [this] { AccountUtil::SetLoginAccount(ipt_account_login->text()); });
  lobbyHooks().weChatCodeArrived.Add(*this, &PhoneAutoUpdate::WeChatCallBack);
}

void PhoneAutoUpdate::OnStart() {
  LoginWindow::OnStart();
  if (OpenParam().Same(ELoginType::wechat)) return LoginByWeChat();
  const bool known = !AccountUtil::LoginAccount().empty() && !AccountUtil::LoginPassword().empty();
  // The code field starts empty, and a sign-in that nobody asked for must not complain about it.
  if (known && !globals().IsChangeAccount && !ipt_Code->text().empty()) LoginByAccount();
}

void PhoneAutoUpdate::OnClickGetIdentifyCode() {
  if (ipt_account_login->text().empty()) return ShowToast(prompts::kNoPhone);
  tickObj->Start();
  RequestVCode(ipt_account_login->text(), "");
}

void PhoneAutoUpdate::LoginByAccount() {
  // The first failed check speaks, so a missing number is reported before a missing code.
  if (!prompts::Passes({{ipt_account_login->text().empty(), prompts::kNoAccount},
                        {ipt_Code->text().empty(), prompts::kNoCode}}))
    return;
  AccountUtil::SetPhoneLoginCode(ipt_Code->text());
  // CheckAccout takes no arguments, so the login type has to be stored before it is called.
  AccountUtil::SetLoginType(ELoginType::phone);
  Login::Ins().CheckAccout();
}

void PhoneAutoUpdate::LoginByWeChat() {
  // Only a new request by the player clears the count. Retry goes straight to WeChatLogin or
  // WeChatCallBack, and so keeps it.
  failures_ = 0;
  WeChatLogin();
}

void PhoneAutoUpdate::WeChatLogin() {
  const std::string refreshToken = ThirdPartyToken::WeChat_refreshToken();
  // The path pauses here until weChatCodeArrived calls WeChatCallBack.
  if (StringUtil::isNullOrEmpty(refreshToken)) return SdkCommon::LoginWeChat();
  AskForTokens(Address(globals().WeChatRefreshAccessToken, globals().WeixinID, refreshToken),
               &PhoneAutoUpdate::WeChatLogin);
}

void PhoneAutoUpdate::WeChatCallBack() {
  const GlobalVariable& state = globals();
  AskForTokens(
      Address(state.WeChatGetAccessToken, state.WeixinID, state.AppSecret, ThirdPartyToken::WeChat_code()),
      &PhoneAutoUpdate::WeChatCallBack);
}

// The address holds secrets, and is never logged.
void PhoneAutoUpdate::AskForTokens(std::string url, Step again) {
  // Ends an earlier request first, so that two answers cannot both store tokens.
  StopRoutine(kTokenRoutine);
  UIManager::Ins().ShowWaitting({}, {*this, [this, again] { Retry(again); }});
  StartRoutine(AwaitTokens(std::move(url), again), kTokenRoutine);
}

Routine PhoneAutoUpdate::AwaitTokens(std::string url, Step again) {
  const HttpReply reply = co_await Fetch(HttpRequest::Get(std::move(url)));
  prompts::StopWaiting();
  if (!reply.Ok()) co_return Retry(again);

  // Text that does not parse becomes a nil value, and so fails the same test as JSON that is not
  // an object. Neither is tried again.
  const Value tokens = ParseJson(reply.body).value_or(Value());
  if (tokens.kind() != Value::Kind::Map) co_return Log::Error("WeChat's answer is unreadable");
  if (!tokens["errcode"].IsNil()) {
    // Clearing the refused token sends WeChatLogin to the SDK; otherwise it would present the same
    // token again.
    ThirdPartyToken::SetWeChat_refreshToken("");
    co_return Retry(&PhoneAutoUpdate::WeChatLogin);
  }
  // A missing member is stored as an empty string. An empty refresh token makes the next attempt
  // ask for authorisation.
  AccountUtil::SetWeChatID(tokens["openid"].Or<std::string>(""));
  ThirdPartyToken::SetWeChat_accessToken(tokens["access_token"].Or<std::string>(""));
  ThirdPartyToken::SetWeChat_refreshToken(tokens["refresh_token"].Or<std::string>(""));
  AccountUtil::SetLoginType(ELoginType::wechat);
  enterGame();
}

void PhoneAutoUpdate::Retry(Step again) {
  // After a time-out the request may still be running, and its late answer must not sign the
  // player in beside the new attempt.
  StopRoutine(kTokenRoutine);
  ++failures_ < kMostFailures ? (this->*again)() : ShowToast(kWeChatFailed);
}

void PhoneAutoUpdate::Describe(Type<PhoneAutoUpdate>& type) {
  using W = PhoneAutoUpdate;
  type.Base<LoginWindow>().OFFER(W, Ins).FIELD(W, logoBG).FIELD(W, ipt_Code).FIELD(W, tickObj);
  type.METHOD(W, OnClickGetIdentifyCode)
      .METHOD(W, LoginByAccount)
      .METHOD(W, LoginByWeChat)
      .METHOD(W, WeChatCallBack);
  type.Method("OnGetCodeSuc", [](W&) { ShowToast(kCodeSent); });
}

}  // namespace hall

/*
 * Takes the player's entries, checks them, and hands them to `Login`, to the Facebook flow or to
 * the registration service. Change handlers attached in OnCreate copy accepted text into
 * `AccountUtil`; the buttons check the fields themselves, but the registration request is built
 * from the stored copies. A new input therefore needs its handler as well as its field. Delays run
 * as tweens, and Hide ends them together with the music. The two panels are switched in one place,
 * so they do not show together.
 */
#include "lobby/signin/auto_update.h"

#include <utility>

#include "core/base/global_variable.h"
#include "core/base/lua/lua_mgr.h"
#include "core/base/offer.h"
#include "core/base/string_util.h"
#include "core/base/util.h"
#include "core/services/audio_manager.h"
#include "engine/animation/tween.h"
#include "engine/base/json.h"
#include "engine/base/random.h"
#include "engine/platform/http.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/label.h"
#include "engine/widgets/toggle.h"
#include "lobby/data/account_util.h"
#include "lobby/signin/country_list.h"
#include "lobby/signin/facebook_sign_in.h"
#include "lobby/signin/login.h"
#include "lobby/signin/phone_auto_update.h"
#include "lobby/signin/prompts.h"
#include "lobby/signin/public_proxy.h"
#include "lobby/signin/sms_code.h"
#include "resources/loaders/sync_load_manager.h"
#include "ui/language/lan_util.h"

namespace hall {
namespace {

constexpr char kMusic[] = "music_zhujiemian1";
constexpr char kCoinSound[] = "zb_login_coin";
constexpr float kCoinSoundSeconds = 2;
constexpr int kNoWeChatText = 902015;
// In seconds, like the other two durations here.
constexpr float kVersionDelay = 0.3f;
constexpr int kResendSeconds = 120;
constexpr int kShownNumberLimit = 100'000;

// Text ids: the first is the caption put before the version number, the second the prompt for a
// password that is not alphanumeric.
constexpr int kVersion = 2069;
constexpr int kPasswordRule = 2244;

struct OpenWindow {
  Ref<AutoUpdate> window;
};

// Keeps one of the account's values equal to what the field holds.
void Mirror(InputField& field, void (*store)(const std::string&)) {
  // The field is captured by reference and is also given as the listener's owner. `store` is a
  // plain function pointer, so only static setters fit.
  field.onChange.Add(field, [&field, store] { store(field.text()); });
}

}  // namespace

AutoUpdate* AutoUpdate::Ins() { return The<OpenWindow>().window; }

void AutoUpdate::OnCreate() {
  // Set before the base class runs, so that Ins() already answers during the rest of the set-up.
  The<OpenWindow>().window = this;
  LoginWindow::OnCreate();
  SyncLoadManager::Ins().FindImage("gamelobbyres",
                                   "gamehall/beijing_gaoqing");  // The lobby's ground, ahead of need.
  countries->RefreshCountryShow();
  ipt_account_login->onChange.Add(*this, &AutoUpdate::OnLoginAccountValueChange);
  Mirror(*ipt_password_login, &AccountUtil::SetLoginPassword);
  ListenToRegistration();
}

void AutoUpdate::OnEnable() { PublicProxy::Ins().isFirstJoinHall = true; }

void AutoUpdate::OnStart() {
  LoginWindow::OnStart();
  // A tween, because beginning a sign-in cancels the window's delayed calls.
  Tween::After(*this, kVersionDelay,
               [this] { m_VersionLabel->SetLiteral(LanUtil::getValue(kVersion) + globals().mainVersion); });
  FillRememberedPassword();
  // The same stored flag decides whether FillRememberedPassword fills the field, so the toggle and
  // the field agree at the start.
  rememberBtn->SetOn(AccountUtil::ReadAccountPasw());
  refreshIdentifyCode();
  if (globals().isLan) OnIpChange();
}

void AutoUpdate::OnDestroy() {
  LoginWindow::OnDestroy();
  PublicProxy::Ins().isFirstOpenApp = false;
}

void AutoUpdate::Show(const std::string&, const Value&, const Action&) { AudioManager::Ins().play(kMusic); }

void AutoUpdate::Hide(bool, const Action&) {
  AudioManager::Ins().stop(kMusic);
  // This takes no owner, so it is not confined to this window's tweens. It also ends the
  // repetition in PlayGoldAudio, which has no other stop here, and drops a version caption that is
  // still waiting.
  Tween::KillAll();
}

void AutoUpdate::LoginByGuest() {
  // An id left by an earlier WeChat attempt must not accompany a guest sign-in; LoginByAccount
  // clears it for the same reason.
  AccountUtil::SetWeChatID("");
  LoginWindow::LoginByGuest();
}

void AutoUpdate::LoginByWeChat() {
  if (!globals().hasWeChat) return ShowToast(kNoWeChatText);
  PhoneAutoUpdate::OpenForWeChat();
}

void AutoUpdate::FaceBookLoginOnClick() {
  // The login type changes only once Facebook has named the user. A cancelled or failed attempt
  // leaves the earlier type in place and does not connect.
  SignInWithFacebook(*this, [] {
    AccountUtil::SetLoginType(ELoginType::facebook);
    Login::Ins().ConnectLogin();
  });
}

void AutoUpdate::LoginByAccount() {
  if (!prompts::Passes({{ipt_account_login->text().empty(), prompts::kNoAccount},
                        {ipt_password_login->text().empty(), prompts::kNoPassword}})) {
    return;
  }
  AccountUtil::SetWeChatID("");
  // CheckAccout receives no arguments, so the type must be set and the account and password stored
  // before it is called.
  AccountUtil::SetLoginType(ELoginType::account);
  Login::Ins().CheckAccout();
  AccountUtil::SetReadAccountPasw(rememberBtn->isOn());
}

// Account names are numbers, except on a local network.
void AutoUpdate::OnLoginAccountValueChange() {
  // The first change leaves the password alone, so that filling in a remembered account does not
  // wipe the password that goes with it. From the second change on, a password belongs to the
  // previous account and is dropped from both the store and the field.
  if (!std::exchange(iFristRead, false)) {
    AccountUtil::SetLoginPassword("");
    ipt_password_login->SetText("");
  }
  const std::string typed = ipt_account_login->text();
  // Line breaks are refused separately, so the outcome does not depend on how isNumber treats
  // them. On a local network any text is accepted.
  if (globals().isLan || (StringUtil::isNumber(typed) && typed.find_first_of("\r\n") == std::string::npos)) {
    return AccountUtil::SetLoginAccount(typed);
  }
  // Refused text is replaced by the last accepted account: with "123" stored, "123a" turns back
  // into "123". An emptied field or a lone minus sign must clear the store first, or the old
  // account would reappear and the player could never delete its last digit.
  if (typed.empty() || typed == "-") AccountUtil::SetLoginAccount("");
  ipt_account_login->SetText(AccountUtil::LoginAccount());
}

void AutoUpdate::FillRememberedPassword() {
  const std::string password = AccountUtil::LoginPassword();
  // Both conditions count: a password may be stored for the current sign-in although the player
  // did not ask for it to be remembered.
  if (!password.empty() && AccountUtil::ReadAccountPasw()) ipt_password_login->SetText(password);
}

void AutoUpdate::ForgetPassword() {
  ipt_password_login->SetText("");
  rememberBtn->SetOn(false);
}

// Shows the given panel and hides the other; null matches neither, so both are hidden. The country
// popup closes on every switch, since it would otherwise stay open over a different panel.
void AutoUpdate::ShowPanel(const Object* panel) {
  for (Object* each : {panel_login.get(), panel_register.get()}) each->SetActive(each == panel);
  countries->Close();
}

void AutoUpdate::OpenLoginUI() {
  ShowPanel(panel_login);
  // The account goes in before the password, because a change of account can empty the password
  // field.
  if (!AccountUtil::LoginAccount().empty()) ipt_account_login->SetText(AccountUtil::LoginAccount());
  FillRememberedPassword();
}

void AutoUpdate::ListenToRegistration() {
  registerPasswordTip->SetActive(false);
  // The account field feeds both the id and the phone, so a number typed as the account name can
  // also receive the code. The phone field writes the same phone value, and whichever of the two
  // changed last decides it.
  Mirror(*ipt_account_register, &AccountUtil::SetRegisterID);
  Mirror(*ipt_account_register, &AccountUtil::SetRegisterPhone);
  Mirror(*ipt_phone_register, &AccountUtil::SetRegisterPhone);
  Mirror(*ipt_password_register, &AccountUtil::SetRegisterPassword);
  Mirror(*ipt_identifyCode_register, &AccountUtil::SetRegisterIndentify);
  Mirror(*ipt_wechat_register, &AccountUtil::SetRegisterWechatNum);
  ipt_invite_register->onChange.Add(*this, &AutoUpdate::OnRegisterInviteValueChange);
  // A second listener beside the mirror: the password is stored even while the tip is showing, and
  // it is Register that holds back an unsuitable one.
  ipt_password_register->onChange.Add(*this, [this] {
    registerPasswordTip->SetActive(!StringUtil::IsAlphanumeric(ipt_password_register->text()));
  });
}

void AutoUpdate::OnRegisterInviteValueChange() {
  const std::string typed = ipt_invite_register->text();
  // Empty text is allowed explicitly so that the invitation can be deleted. Anything else refused
  // gives way to the last accepted text: "AB1!" becomes "AB1" again.
  if (typed.empty() || StringUtil::IsAlphaOrNumber(typed)) return AccountUtil::SetRegisterInvitel(typed);
  ipt_invite_register->SetText(AccountUtil::RegisterInvitel());
}

void AutoUpdate::Register() {
  const std::string& password = ipt_password_register->text();
  // Each pair holds a condition that spoils the form and the prompt for it. The repeated password
  // is compared here and nowhere else, as it is not stored.
  if (prompts::Passes({{ipt_account_register->text().empty(), prompts::kNoAccount},
                       {password.empty(), prompts::kNoPassword},
                       {!StringUtil::IsAlphanumeric(password), kPasswordRule},
                       {Repeat_Password->text() != password, prompts::kPasswordsDiffer},
                       {ipt_identifyCode_register->text().empty(), prompts::kNoCodeYet}})) {
    StartRoutine(OnRegisterEvent());
  }
}

Routine AutoUpdate::OnRegisterEvent() {
  // The form is filled before the routine first waits, so typing during the request does not alter
  // what is sent.
  const FormFields form = {{"account", AccountUtil::RegisterID()},
                           {"phone", AccountUtil::RegisterPhone()},
                           {"v_code", AccountUtil::RegisterIndentify()},
                           {"password", AccountUtil::RegisterPassword()},
                           {"ip", Util::GetIp()},
                           {"machine_code", AccountUtil::UniqueIdentifier()},
                           {"country_num", countries->strCode}};
  const HttpReply reply = co_await Fetch(HttpRequest::PostForm(globals().RegisterUrl, form));
  if (!reply.Ok()) co_return Log::Error("registration failed:{} \n{}", reply.error, reply.body);

  // An unreadable body becomes a nil value, whose fields are nil too, so the next check covers
  // both bad JSON and missing fields.
  const Value answer = ParseJson(reply.body).value_or(Value());
  if (answer["msg"].IsNil() || answer["code"].IsNil())
    co_return Log::Error("the registration's answer is unreadable");
  // The service's message is shown for a refusal as well as for a success. Only code "1" closes
  // the form; after any other code it stays open with its entries.
  ShowToast(answer["msg"].Or<std::string>(""));
  if (answer["code"].Or<std::string>("") == "1") panel_register->SetActive(false);
}

void AutoUpdate::VCodeBtnOnClick() {
  RequestVCode(AccountUtil::RegisterPhone(), countries->strCode);
  // The countdown starts as soon as the request has been issued, without waiting for an answer.
  StartRoutine(SendVCodeTimer(vcodeBtn, vcodeTip, kResendSeconds));
}

void AutoUpdate::refreshIdentifyCode() {
  txt_identify->SetText(std::to_string(The<Random>().Range(1, kShownNumberLimit)));
}

void AutoUpdate::PlayGoldAudio() {
  AudioManager::Ins().play(kCoinSound);
  // Each round stops the sound after two seconds and calls the method again, so the repetition
  // lasts until the tween is killed.
  Tween::After(*this, kCoinSoundSeconds, [this] {
    AudioManager::Ins().stop(kCoinSound);
    PlayGoldAudio();
  });
}

// Offers the fields and handlers under the names that the layout and the scripts use; renaming a
// member here also changes its outside name.
void AutoUpdate::Describe(Type<AutoUpdate>& type) {
  using W = AutoUpdate;
  type.Base<LoginWindow>().OFFER(W, Ins).FIELD(W, m_VersionLabel).FIELD(W, countries);
  type.FIELD(W, panel_login).FIELD(W, ipt_password_login).FIELD(W, rememberBtn);
  type.FIELD(W, panel_register).FIELD(W, ipt_account_register).FIELD(W, ipt_password_register);
  type.FIELD(W, Repeat_Password).FIELD(W, ipt_phone_register).FIELD(W, ipt_wechat_register);
  type.FIELD(W, ipt_invite_register).FIELD(W, ipt_identifyCode_register).FIELD(W, registerPasswordTip);
  type.FIELD(W, vcodeBtn).FIELD(W, vcodeTip).FIELD(W, txt_identify);

  type.METHOD(W, LoginByAccount)
      .METHOD(W, LoginByWeChat)
      .METHOD(W, FaceBookLoginOnClick)
      .METHOD(W, OpenLoginUI);
  // Named by hand because `register` is a reserved word in C++ and cannot name a method.
  type.Method("register", &W::Register)
      .METHOD(W, VCodeBtnOnClick)
      .METHOD(W, refreshIdentifyCode)
      .METHOD(W, PlayGoldAudio);
  type.Method("OpenRegisterUI", [](W& self) { self.ShowPanel(self.panel_register); });
  // Both names do the same thing: closing either panel leaves neither showing.
  for (const char* name : {"CloseLoginUI", "CloseRegisterUI"}) {
    type.Method(name, [](W& self) { self.ShowPanel(nullptr); });
  }
  type.Method("CodeBtnOnClick", [](W& self) { self.countries->Open(); });
  type.Method("OpenPhoneUI", [](W&) { LuaMgr::LuaShowUI(PhoneAutoUpdate::kKey); });
  type.Method("OnBtnShareClick", [](W&) { LuaMgr::LuaShowUI("QRCodeWindow", false); });
  type.Method("OnBtnCallBackClick",
              [](W& self) { self.object().At("CustomerServiceWindow").SetActive(true); });
}

}  // namespace hall

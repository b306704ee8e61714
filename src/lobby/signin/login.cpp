#include "lobby/signin/login.h"

#include <fmt/format.h>

#include <utility>

#include "core/base/digests.h"
#include "core/base/global_variable.h"
#include "core/base/noti_const.h"
#include "core/base/offer.h"
#include "core/base/string_util.h"
#include "core/base/util.h"
#include "core/flow/scene_change.h"
#include "core/services/sdk_common.h"
#include "engine/animation/tween.h"
#include "lobby/data/account_util.h"
#include "lobby/data/return_to_login.h"
#include "lobby/data/window_params.h"
#include "lobby/signin/auto_update.h"
#include "lobby/signin/prompts.h"
#include "lobby/signin/public_proxy.h"
#include "net/heartbeat.h"
#include "net/net_proxy.h"
#include "protocol/lobby/envelope.pb.h"
#include "protocol/result_code.h"
#include "ui/language/lan_util.h"
#include "ui/windows/ui_manager.h"

namespace hall {
namespace {

using prompts::Toast;

constexpr float kStepSeconds = 7;

constexpr int kLoginUnreachable = 2016;
constexpr int kLoginSilent = 2019;
constexpr int kGateUnreachable = 2022;
constexpr int kGateSilent = 2025;
constexpr int kRefused = 2037;
constexpr int kSuspended = 2040;
constexpr int kWrongCode = 2206;
constexpr int kPasswordChanged = 2236;
constexpr int kWrongOldPassword = 2250;
constexpr int kWrongPassword = 2257;
constexpr int kPasswordNotChanged = 2258;
constexpr int kAccountExists = 2259;
constexpr int kRegistrationFull = 10065;

struct LoginInstance {
  Ref<Login> login;
};

struct Identity {
  std::string id;
  std::string token;
};

Identity IdentityFor(const std::string& type, bool checked) {
  if (checked || type == ELoginType::account)
    return {AccountUtil::Ins().LoginID, AccountUtil::Ins().LoginToken};
  if (type == ELoginType::wechat) return {AccountUtil::WeChatID(), ThirdPartyToken::WeChat_accessToken()};
  if (type == ELoginType::facebook) return {AccountUtil::FaceBookID(), ThirdPartyToken::Facebook_Token()};
  return {AccountUtil::DeviceID(), SecretMD5::GetMD5_32(AccountUtil::DeviceID())};
}

pb::CGameLoginReq LoginRequest(bool checked) {
  const std::string type = AccountUtil::LoginType();
  const Identity identity = IdentityFor(type, checked);
  pb::CGameLoginReq request;
  if (!type.empty()) request.set_szlogintype(type);
  request.set_szloginid(identity.id);
  request.set_szlogintoken(identity.token);
  request.set_iplatformid(SdkCommon::GetPlatformType());
  request.set_szversion(globals().mainVersion);
  request.set_szdevicetoken(SdkCommon::GetDeviceId());
  request.set_szversionid(globals().VersionId);
  request.set_ip(Util::GetIp());
  return request;
}

pb::SQRegister Registration(const std::string& account, const std::string& password) {
  pb::SQRegister request;
  request.set_account(account);
  request.set_password(password);
  request.set_phone(AccountUtil::RegisterPhone());
  request.set_invitenum(AccountUtil::RegisterInvitel());
  request.set_wechat(AccountUtil::RegisterWechatNum());
  return request;
}

void BeginSession(int userId, const std::string& token) {
  AccountUtil::SetUserID(userId);
  AccountUtil::SetCacheUserId(userId);
  AccountUtil::SetServerToken(token);
}

void DisconnectAll() {
  for (ConnectionManager* connection :
       {connections().login.get(), connections().gate.get(), connections().game.get()}) {
    if (connection) connection->Disconnect();
  }
}

}  // namespace

Login& Login::Ins() {
  Ref<Login>& login = The<LoginInstance>().login;
  if (!login) login = Object::Create("LoginObj").AddComponent<Login>();
  return *login;
}

void Login::EndSession() {
  NetWorkPing::Ins().StopGatePing();
  DisconnectAll();
}

void Login::OnCreate() {
  object().KeepAcrossScenes();
  RegisterMsg();
  returningToLogin().Add(*this, [this] { CancelCalls(); });
}

void Login::OnStart() { prompts::WaitQuietly(); }

void Login::RegisterMsg() {
  RemoveMsg();
  NetProxy::login().RegisterMsgHandler(MsgID::MSGID_LOGIN_RES, {this, &Login::EnterLoginRes});
  NetProxy::gate().RegisterMsgHandler(MsgID::MSGID_LOGINLOGIC_RES, {this, &Login::EnterLogicRes});
  NetProxy::gate().RegisterMsgHandler(MsgID::MSGID_DATALOAD_RES, {this, &Login::returnDataLoad});
  NetProxy::login().RegisterMsgHandler(MsgID::MSGID_LOGIN_CHECK, {this, &Login::CheckAccoutRes});
  NetProxy::login().RegisterMsgHandler(MsgID::MSGID_REGISTER, {this, &Login::RegisterRes});
  NetProxy::login().RegisterMsgHandler(MsgID::MSGID_MODIFY_PASSWORD, {this, &Login::RecieveModifyAPW});
}

void Login::RemoveMsg() {
  NetProxy::login().UnregisterMsgHandler({this, &Login::EnterLoginRes});
  NetProxy::gate().UnregisterMsgHandler({this, &Login::EnterLogicRes});
  NetProxy::gate().UnregisterMsgHandler({this, &Login::returnDataLoad});
  NetProxy::login().UnregisterMsgHandler({this, &Login::CheckAccoutRes});
  NetProxy::login().UnregisterMsgHandler({this, &Login::RegisterRes});
  NetProxy::login().UnregisterMsgHandler({this, &Login::RecieveModifyAPW});
}

void Login::Arm(Deadline& deadline, void (Login::*onTimeOut)()) {
  deadline.passed = false;
  deadline.answer.SentInstead();
  CancelCalls(deadline.name);
  CallLater(deadline.name, kStepSeconds, [this, onTimeOut] { (this->*onTimeOut)(); });
}

bool Login::Meet(Deadline& deadline) {
  if (!deadline.answer.Answered()) return false;
  CancelCalls(deadline.name);
  return !deadline.passed;
}

void Login::Miss(Deadline& deadline, int message, Action retry) {
  CancelCalls(deadline.name);
  deadline.passed = true;
  deadline.answer.Forget();
  prompts::StopWaiting();
  const auto waitAndRetry = [retry = std::move(retry)] {
    prompts::WaitQuietly();
    retry();
  };
  prompts::OfferRetry(message, {*this, waitAndRetry}, {*this, &Login::backToAutoUpdate});
}

void Login::ShowRefusal() {
  AskPlayer(LanUtil::getValue(kRefused), {*this, &ReturnToLogin}, {*this, &SdkCommon::Quit});
}

void Login::backToAutoUpdate() {
  AccountUtil::SetLoginType(ELoginType::guest);
  prompts::StopWaiting();
  SceneChange::Ins().BackToAutoUpdate();
}

void Login::ConnectThen(Action request) {
  request_ = std::move(request);
  DisconnectAll();
  // Nothing that was asked on the closed connection is answered any more.
  check_.Forget();
  registration_.Forget();
  Arm(loginConnection_, &Login::ConnectLoginOverTime);
  const auto onResult = [this](bool connected) {
    if (!Meet(loginConnection_)) return;
    UIManager::Ins().HidePopUp();
    connected ? Action(request_)() : ConnectLoginOverTime();
  };
  NetProxy::login().Connect(globals().loginIP, globals().loginPort, {*this, onResult});
}

void Login::ConnectLoginOverTime() {
  Miss(loginConnection_, kLoginUnreachable, [this] { ConnectThen(request_); });
}

void Login::ConnectLogin() {
  ConnectThen([this] { EnterLogin(false); });
}

void Login::CheckAccout() {
  if (NetProxy::login().IsConnected()) return sendLoginCheck();
  ConnectThen([this] { sendLoginCheck(); });
}

void Login::sendLoginCheck() {
  const std::string account = AccountUtil::LoginAccount();
  const std::string password = AccountUtil::LoginPassword();
  if (globals().isrechargeweixin && password.empty()) {
    pb::SQLoginCheckPhone request;
    request.set_account(account);
    request.set_newphone(account);
    request.set_code(AccountUtil::PhoneLoginCode());
    request.set_appkey("");
    check_.SentInstead();
    return NetProxy::login().SendMsg(MsgID::MSGID_LOGIN_CHECK_PHONE, request);
  }
  if (!prompts::Passes({{account.empty(), prompts::kNoAccount}, {password.empty(), prompts::kNoPassword}})) {
    return prompts::StopWaiting();
  }
  pb::SQLoginCheck request;
  request.set_account(account);
  request.set_password(password);
  request.set_uniqueidentifier(AccountUtil::UniqueIdentifier());
  check_.SentInstead();
  NetProxy::login().SendMsg(MsgID::MSGID_LOGIN_CHECK, request);
}

void Login::CheckAccoutRes(const pb::CSMsgBody& reply) {
  if (!reply.has_salogincheck() || !check_.Answered()) return;
  const pb::SALoginCheck& check = reply.salogincheck();
  if (check.result() == pb::RES_SUCCESS) {
    AccountUtil::Ins().LoginID = check.openid();
    AccountUtil::Ins().LoginToken = check.token();
    AccountUtil::Ins().webToken = reply.webtoken();
    return EnterLogin(true);
  }

  prompts::StopWaiting();
  if (check.result() == pb::RES_CODE) {
    Toast(kWrongCode);
  } else if (check.result() == pb::RES_ACCOUNT_SUSPEND) {
    TellPlayer(LanUtil::getValue(kSuspended));
  } else if (!AccountUtil::WeChatID().empty() && !AccountUtil::LoginPassword().empty()) {
    registration_.SentInstead();
    NetProxy::login().SendMsg(MsgID::MSGID_REGISTER,
                              Registration(AccountUtil::LoginAccount(), AccountUtil::LoginPassword()));
  } else if (AccountUtil::LoginType() == ELoginType::account) {
    Toast(kWrongPassword);
  }
}

void Login::Register() {
  ConnectThen([this] {
    pb::SQRegister request = Registration(AccountUtil::RegisterID(), AccountUtil::RegisterPassword());
    request.set_ip(Util::GetIp());
    request.set_deviceid(SdkCommon::GetDeviceId());
    request.set_msgcode(AccountUtil::RegisterIndentify());
    registration_.SentInstead();
    NetProxy::login().SendMsg(MsgID::MSGID_REGISTER, request);
  });
}

void Login::RegisterRes(const pb::CSMsgBody& reply) {
  if (!reply.has_saregister() || !registration_.Answered()) return;
  if (reply.saregister().result() == pb::RES_SUCCESS) {
    AccountUtil::SetLoginType(ELoginType::account);
    AccountUtil::SetLoginAccount(AccountUtil::RegisterID());
    AccountUtil::SetLoginPassword(AccountUtil::RegisterPassword());
    return CheckAccout();
  }
  prompts::StopWaiting();
  prompts::ToastFor(reply.saregister().result(),
                    {{pb::RES_EXIT_ACCOUNT, kAccountExists},
                     {pb::RES_FULL, kRegistrationFull},
                     {pb::RES_CODE, "Verification code error!"},
                     {pb::RES_PHONE_EXISTS, "Mobile phone number has been bound!"},
                     {pb::RES_INVITENUM_NOT_EXSITS, "Incorrect promotion code!"}});
}

void Login::FindPassword(const pb::SQModifyPassword& request) {
  ConnectThen([request] { NetProxy::login().SendMsg(MsgID::MSGID_MODIFY_PASSWORD, request); });
}

void Login::RecieveModifyAPW(const pb::SAModifyPassword& reply) {
  prompts::StopWaiting();
  ShowPasswordChange(reply);
}

void ShowPasswordChange(const pb::SAModifyPassword& reply) {
  if (reply.ret() == pb::SUCCESS_GENERAL) {
    AccountUtil::SetLoginPassword("");
    AccountUtil::SetReadAccountPasw(false);
    if (AutoUpdate* window = AutoUpdate::Ins()) window->ForgetPassword();
    UIManager::Ins().Hide(findPWData::kWindow, true);
  }
  const bool known = prompts::ToastFor(reply.ret(), {{pb::SUCCESS_GENERAL, kPasswordChanged},
                                                     {pb::ERR_PHONENUMBER, prompts::kUnknownPhone},
                                                     {pb::ERR_OLDPASSWORD, kWrongOldPassword}});
  if (!known) Toast(kPasswordNotChanged);
}

void Login::FindPasswordRes(const pb::SAModifyPassword& reply) {
  if (reply.ret() == pb::SUCCESS_GENERAL && AutoUpdate::Ins()) AutoUpdate::Ins()->OpenLoginUI();
  prompts::ToastFor(reply.ret(), {{pb::SUCCESS_GENERAL, kPasswordChanged},
                                  {pb::ERR_PHONENUMBER, prompts::kUnknownPhone},
                                  {pb::RESULT_PHONE_EXISTS, "Phone number already exists"},
                                  {pb::RESULT_CHECK_CODE_FALSE, "Verification code error"}});
}

bool Login::setPhoneLoginPw() {
  constexpr size_t kPhoneDigits = 11;
  const std::string account = AccountUtil::LoginAccount();
  if (account.size() < kPhoneDigits || !StringUtil::AllNumber(account.substr(0, kPhoneDigits))) return false;
  const auto part = [&](size_t start, size_t length) { return std::stoi(account.substr(start, length)); };
  const std::string password = fmt::format("{:X}{:X}{:X}", part(0, 3), part(3, 4), part(7, 4));
  AccountUtil::SetRegisterID(account);
  AccountUtil::SetRegisterPassword(password);
  AccountUtil::SetLoginPassword(password);
  return true;
}

void Login::EnterLogin(bool checked) {
  if (!NetProxy::login().IsConnected()) return checked ? CheckAccout() : ConnectLogin();
  checked_ = checked;
  Arm(loginReply_, &Login::enterLoginOverTime);
  NetProxy::login().SendMsg(MsgID::MSGID_LOGIN_REQ, LoginRequest(checked));
}

void Login::EnterLoginRes(const pb::CSMsgBody* reply) {
  if (!Meet(loginReply_)) return;
  if (!reply) return enterLoginOverTime();
  const pb::CGameLoginRes& result = reply->stcgameloginres();
  if (result.iresultid() != kResultSuccess) return ShowRefusal();
  BeginSession(result.iactorid(), result.szsvrtoken());
  NetProxy::login().Disconnect();
  connectLogic();
}

void Login::enterLoginOverTime() {
  Miss(loginReply_, kLoginSilent, [this] { EnterLogin(checked_); });
}

void Login::connectLogic() {
  NetProxy::gate().Disconnect();
  Arm(gateConnection_, &Login::connectGateOverTime);
  const auto onResult = [this](bool connected) {
    if (!Meet(gateConnection_)) return;
    if (globals().IsLobby()) UIManager::Ins().HidePopUp();
    connected ? EnterLogic() : connectGateOverTime();
  };
  NetProxy::gate().Connect(globals().gateIP, globals().gatePort, {*this, onResult});
}

// Outside the lobby, `PublicCommand` alone deals with a gate that cannot be reached.
void Login::connectGateOverTime() {
  if (globals().IsLobby()) Miss(gateConnection_, kGateUnreachable, [this] { connectLogic(); });
}

void Login::EnterLogic() {
  if (!NetProxy::gate().IsConnected()) return connectLogic();
  Arm(gateReply_, &Login::enterLogicOverTime);
  pb::CSLoginLogicReq request;
  request.set_iactorid(AccountUtil::UserID());
  request.set_sztoken(AccountUtil::ServerToken());
  request.set_iclientid(SdkCommon::GetPlatformType());
  request.set_szclientversion(globals().mainVersion);
  request.set_ip(Util::GetIp());
  NetProxy::gate().SendMsg(MsgID::MSGID_LOGINLOGIC_REQ, request);
}

void Login::EnterLogicRes(const pb::CSMsgBody* reply) {
  if (!Meet(gateReply_)) return;
  if (!reply) return enterLogicOverTime();
  const pb::CSLoginLogicRes& result = reply->stloginlogicres();
  switch (result.ieno()) {
    case kResultSuccess: return BeginSession(result.iactorid(), result.sztoken());
    case pb::CS_LOGIN_DISABLE:
      RemoveMsg();
      CancelCalls();
      return TellPlayer(LanUtil::getValue(kSuspended), {*this, &Login::RegisterMsg});
    case pb::ERR_PLAYER_LOGIN_OTHER_LOCAL: return ShowRefusal();
    default: return enterLogicOverTime();
  }
}

void Login::enterLogicOverTime() {
  Miss(gateReply_, kGateSilent, [this] { EnterLogic(); });
}

void Login::returnDataLoad(const pb::CSMsgBody* reply) {
  if (gateReply_.passed) return;
  if (!reply || reply->stdataloadres().iresult() != kResultSuccess) return enterLogicOverTime();
  NetWorkPing::Ins().StartGatePing();
  if (globals().CurrentScene != NotiConst::Update_Scene) return;

  prompts::CloseAll();
  PublicProxy::Ins().removeProxy();
  PublicProxy::Ins().registerProxy();
  SceneChange::Ins().changeScene(NotiConst::Lobby_Scene);
  globals().IsChangeAccount = false;
}

void Login::Describe(Type<Login>& type) {
  using L = Login;
  type.OFFER(L, Ins)
      .METHOD(L, ConnectLogin)
      .METHOD(L, CheckAccout)
      .METHOD(L, Register)
      .METHOD(L, FindPassword);
  type.METHOD(L, connectLogic).METHOD(L, setPhoneLoginPw).METHOD(L, FindPasswordRes);
  type.Method("delayDo",
              [](L& login, float time, Action action) { Tween::After(login, time, std::move(action)); });
}

}  // namespace hall

#include "sandbox/lobby/signin/identities.h"

#include <fmt/format.h>

#include "core/base/digests.h"
#include "lobby/data/account_util.h"
#include "protocol/lobby/envelope.pb.h"
#include "sandbox/device/device_forms.h"
#include "sandbox/lobby/signin/players.h"

namespace hall::sandbox {
namespace {

constexpr char kGuestTokenSalt[] = "sample";
constexpr char kAppKey[] = "sandbox";
constexpr int64_t kBindingReward = 2'000 * kChip;

// A code and a password lead to the same account.
std::string KindOf(const std::string& type) {
  if (type == ELoginType::phone) return ELoginType::account;
  return type.empty() || type == ELoginType::line ? ELoginType::guest : type;
}

}  // namespace

Identities::Identities(Sandbox& sandbox) : Feature(sandbox, "identities") {
  sandbox.settings()["guestTokenSalt"] = kGuestTokenSalt;
  sandbox.settings()["appKey"] = kAppKey;
  members_[kDemoAccount].password = kDemoPassword;

  Handle(login(), MsgID::MSGID_LOGIN_REQ, &Identities::OnLogin);
  Handle(login(), MsgID::MSGID_LOGIN_CHECK, &Identities::OnCheck);
  Handle(login(), MsgID::MSGID_LOGIN_CHECK_PHONE, &Identities::OnPhoneCheck);
  Handle(login(), MsgID::MSGID_REGISTER, &Identities::OnRegister);
  Handle(login(), MsgID::MSGID_MODIFY_PASSWORD, &Identities::OnModifyPassword);
  Handle(gate(), MsgID::MSGID_MODIFY_PASSWORD, &Identities::OnModifyPassword);
  Handle(gate(), MsgID::MSGID_BIND_REQ, &Identities::OnBind);
  Handle(gate(), MsgID::MSGID_BIND_PHONE, &Identities::OnBindPhone);
}

std::string Identities::NewToken() { return fmt::format("{:016x}", chance().Bits()); }

bool Identities::Proves(const pb::CGameLoginReq& request) const {
  const std::string kind = KindOf(request.szlogintype());
  const std::string& id = request.szloginid();
  const std::string& token = request.szlogintoken();
  if (id.empty() || token.empty()) return false;
  if (kind == ELoginType::guest) return token == SecretMD5::WithSalt(id, kGuestTokenSalt);
  if (kind == ELoginType::facebook) return id == kFacebookId && token == kFacebookToken;
  if (kind == ELoginType::wechat) return id == kWeChatOpenId && token == kWeChatAccessToken;
  return kind == ELoginType::account && members_.contains(id) && members_.at(id).ticket == token;
}

void Identities::OnLogin(Client& client, const pb::CGameLoginReq& request) {
  pb::CSMsgBody reply;
  pb::CGameLoginRes& result = *reply.mutable_stcgameloginres();
  result.set_iresultid(pb::ERR_PASSPORT_PWD);
  if (Proves(request)) {
    const std::string kind = KindOf(request.szlogintype());
    Account*& account = accounts_[{kind, request.szloginid()}];
    if (!account) {
      account = &wallet().Open();
      if (kind != ELoginType::guest) account->name = fmt::format("Player{}", account->id);
    }
    pb::CGameUserLobbyData& details = sandbox().Get<Players>().Details(*account);
    details.set_szaccounttype(kind);
    if (kind == ELoginType::account) details.set_bindphone(request.szloginid());

    account->token = NewToken();
    result.set_iresultid(pb::SUCCESS_GENERAL);
    result.set_iactorid(account->id);
    result.set_szsvrtoken(account->token);
  }
  client.Send(MsgID::MSGID_LOGIN_RES, reply);
}

void Identities::AnswerCheck(Client& client, const std::string& name, pb::RES result) {
  pb::CSMsgBody reply;
  pb::SALoginCheck& check = *reply.mutable_salogincheck();
  check.set_result(result);
  if (result == pb::RES_SUCCESS) {
    check.set_openid(name);
    check.set_token(members_[name].ticket = NewToken());
    reply.set_webtoken(NewToken());
  }
  client.Send(MsgID::MSGID_LOGIN_CHECK, reply);
}

void Identities::OnCheck(Client& client, const pb::SQLoginCheck& request) {
  const auto member = members_.find(request.account());
  const bool right = member != members_.end() && !request.password().empty() &&
                     member->second.password == request.password();
  AnswerCheck(client, request.account(), right ? pb::RES_SUCCESS : pb::RES_FAIL);
}

void Identities::OnPhoneCheck(Client& client, const pb::SQLoginCheckPhone& request) {
  AnswerCheck(client, request.account(), request.code() == kSmsCode ? pb::RES_SUCCESS : pb::RES_CODE);
}

pb::RES Identities::Register(const std::string& name, const std::string& password, const std::string& code) {
  if (name.empty() || password.empty()) return pb::RES_FAIL;
  if (members_.contains(name)) return pb::RES_EXIT_ACCOUNT;
  if (code != kSmsCode) return pb::RES_CODE;
  members_[name].password = password;
  return pb::RES_SUCCESS;
}

void Identities::OnRegister(Client& client, const pb::SQRegister& request) {
  pb::CSMsgBody reply;
  reply.mutable_saregister()->set_result(Register(request.account(), request.password(), request.msgcode()));
  client.Send(MsgID::MSGID_REGISTER, reply);
}

pb::SYSTEMRESULT Identities::ChangePassword(const pb::SQModifyPassword& request) {
  const auto member = members_.find(request.account());
  if (member == members_.end()) return pb::ERR_PHONENUMBER;
  if (!request.oldpassword().empty()) {
    if (request.oldpassword() != member->second.password) return pb::ERR_OLDPASSWORD;
  } else if (request.code() != kSmsCode) {
    return pb::RESULT_CHECK_CODE_FALSE;
  }
  member->second.password = request.newpassword();
  return pb::SUCCESS_GENERAL;
}

void Identities::OnModifyPassword(Client& client, const pb::SQModifyPassword& request) {
  pb::SAModifyPassword reply;
  reply.set_ret(ChangePassword(request));
  client.Send(MsgID::MSGID_MODIFY_PASSWORD, reply);
}

// False when the identity is taken.
bool Identities::Bind(Account& account, const std::string& type, const std::string& id) {
  return accounts_.try_emplace({KindOf(type), id}, &account).second;
}

void Identities::OnBind(Client& client, const pb::SQBind& request) {
  pb::SABind reply;
  const bool bound = Bind(client.account(), request.szlogintype(), request.szloginid());
  reply.set_ret(bound ? pb::SUCCESS_GENERAL : pb::FAILURE_GENERAL);
  client.Send(MsgID::MSGID_BIND_RES, reply);
}

pb::SYSTEMRESULT Identities::BindPhone(Account& account, const pb::SQBindPhone& request) {
  if (!request.facebookid().empty()) {
    return Bind(account, ELoginType::facebook, request.facebookid()) ? pb::SUCCESS_GENERAL
                                                                     : pb::FAILURE_GENERAL;
  }
  const std::string& phone = request.newphone();
  if (phone.empty()) return pb::ERR_PHONENUMBER;
  if (request.code() != kSmsCode) return pb::RESULT_CHECK_CODE_FALSE;
  if (!members_.try_emplace(phone).second) return pb::RESULT_PHONE_EXISTS;
  Bind(account, ELoginType::phone, phone);
  sandbox().Get<Players>().Details(account).set_bindphone(phone);
  return pb::SUCCESS_GENERAL;
}

void Identities::OnBindPhone(Client& client, const pb::SQBindPhone& request) {
  Account& account = client.account();
  pb::SABindPhone reply;
  reply.set_ret(BindPhone(account, request));
  if (reply.ret() == pb::SUCCESS_GENERAL) {
    wallet().Give(account, kBindingReward);
    reply.set_chipawardnum(kBindingReward);
  }
  client.Send(MsgID::MSGID_BIND_PHONE, reply);
}

}  // namespace hall::sandbox

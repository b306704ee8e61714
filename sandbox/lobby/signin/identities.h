// The login server, and the gate's account actions: which identity leads to which account, with passwords,
// registration and bindings. An identity gets its account when it first signs in.
#pragma once

#include <map>
#include <string>

#include "protocol/lobby/signin.pb.h"
#include "sandbox/feature.h"

namespace hall::sandbox {

// No text message is sent: this code is always the right one.
inline constexpr char kSmsCode[] = "123456";
// An account that exists from the start.
inline constexpr char kDemoAccount[] = "13800138000";
inline constexpr char kDemoPassword[] = "demo123";
// What the stand-in for WeChat's token service grants.
inline constexpr char kWeChatOpenId[] = "sandbox-wechat-user";
inline constexpr char kWeChatAccessToken[] = "sandbox-wechat-access";

class Identities : public Feature {
 public:
  explicit Identities(Sandbox& sandbox);

  pb::RES Register(const std::string& name, const std::string& password, const std::string& code);

 private:
  // An account name, which is a phone number.
  struct Member {
    std::string password;  // Empty for one who has only ever used codes.
    std::string ticket;    // Proves the last check that succeeded.
  };

  void OnLogin(Client& client, const pb::CGameLoginReq& request);
  void OnCheck(Client& client, const pb::SQLoginCheck& request);
  void OnPhoneCheck(Client& client, const pb::SQLoginCheckPhone& request);
  void OnRegister(Client& client, const pb::SQRegister& request);
  void OnModifyPassword(Client& client, const pb::SQModifyPassword& request);
  void OnBind(Client& client, const pb::SQBind& request);
  void OnBindPhone(Client& client, const pb::SQBindPhone& request);

  bool Proves(const pb::CGameLoginReq& request) const;
  void AnswerCheck(Client& client, const std::string& name, pb::RES result);
  pb::SYSTEMRESULT ChangePassword(const pb::SQModifyPassword& request);
  pb::SYSTEMRESULT BindPhone(Account& account, const pb::SQBindPhone& request);
  bool Bind(Account& account, const std::string& type, const std::string& id);
  std::string NewToken();

  std::map<std::string, Member> members_;
  std::map<std::pair<std::string, std::string>, Account*> accounts_;  // By login type and id.
};

}  // namespace hall::sandbox

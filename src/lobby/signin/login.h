// Takes the player from a login window to the lobby: first the login server (the account check or the
// registration, then the login request), then the gate, whose leg also serves every later reconnection. The
// caller first puts the way of signing in and its identity into `AccountUtil`. One instance, on an object
// that outlasts the scenes.
#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "net/awaited.h"

namespace hall {

namespace pb {
class CSMsgBody;
class SAModifyPassword;
class SQModifyPassword;
}  // namespace pb

class Login : public Component {
 public:
  static Login& Ins();
  static void Describe(Type<Login>& type);

  // Stops the heartbeat and closes all three connections.
  static void EndSession();

  // As a guest, or with Facebook or WeChat.
  void ConnectLogin();
  // With an account and its password, or with a phone number and a code.
  void CheckAccout();
  // Makes an account of the registration values, and signs in with it.
  void Register();
  void FindPassword(const pb::SQModifyPassword& request);
  void connectLogic();

  // Gives a phone account the password that follows from its number. False when it is no such number.
  bool setPhoneLoginPw();

 private:
  // One step's time limit. Once it has run out, the step's answer is ignored until the step is tried again;
  // so is an answer that nothing asked for, or a second one.
  struct Deadline {
    std::string_view name;
    bool passed = false;
    Awaited<> answer;
  };

  void OnCreate() override;
  void OnStart() override;
  void RegisterMsg();
  void RemoveMsg();

  void Arm(Deadline& deadline, void (Login::*onTimeOut)());
  // False when the answer comes too late, or unasked.
  bool Meet(Deadline& deadline);
  void Miss(Deadline& deadline, int message, Action retry);
  void ShowRefusal();
  void backToAutoUpdate();

  void ConnectThen(Action request);
  void ConnectLoginOverTime();
  void sendLoginCheck();
  void CheckAccoutRes(const pb::CSMsgBody& reply);
  void RegisterRes(const pb::CSMsgBody& reply);
  void RecieveModifyAPW(const pb::SAModifyPassword& reply);
  void FindPasswordRes(const pb::SAModifyPassword& reply);

  void EnterLogin(bool checked);
  void EnterLoginRes(const pb::CSMsgBody* reply);
  void enterLoginOverTime();

  void connectGateOverTime();
  void EnterLogic();
  void EnterLogicRes(const pb::CSMsgBody* reply);
  void enterLogicOverTime();
  void returnDataLoad(const pb::CSMsgBody* reply);

  Deadline loginConnection_{"ConnectLoginOverTime"};
  Deadline loginReply_{"enterLoginOverTime"};
  Deadline gateConnection_{"connectGateOverTime"};
  Deadline gateReply_{"enterLogicOverTime"};
  Action request_;        // What the login connection is being made for.
  bool checked_ = false;  // Whether the last login request carried what an account check granted.
  // The check and the registration that wait for their answers; a second copy of one, or an answer that
  // nobody asked for, is ignored.
  Awaited<> check_, registration_;
};

// The outcome of a password change, whichever server was asked.
void ShowPasswordChange(const pb::SAModifyPassword& reply);

}  // namespace hall

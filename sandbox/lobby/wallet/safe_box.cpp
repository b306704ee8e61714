#include "sandbox/lobby/wallet/safe_box.h"

#include "protocol/lobby/bank.pb.h"
#include "protocol/result_code.h"
#include "sandbox/lobby/signin/players.h"

namespace hall::sandbox {
namespace {

constexpr size_t kShortestPassword = 6;

}  // namespace

SafeBox::SafeBox(Sandbox& sandbox) : Feature(sandbox, "safe box"), players_(sandbox.Get<Players>()) {
  Handle(gate(), MsgID::MSGID_SET_BANEK_PASSWORD, &SafeBox::OnSetPassword);
  Handle(gate(), MsgID::MSGID_SAVING_CHIPS, &SafeBox::OnDeposit);
  Handle(gate(), MsgID::MSGID_LOADING_CHIPS, &SafeBox::OnWithdraw);
  // sandbox.safe_box{ password = "abc123" } gives the player that password; { pushes = false } stops the
  // short record that follows each move, as a gate that sends it only when asked; {} only says them.
  Control("safe_box", [this](const Value& arguments) {
    const Account& player = this->sandbox().player();
    if (arguments["password"].IsText()) SetPassword(player, arguments["password"].AsText());
    if (!arguments["pushes"].IsNil()) pushes_ = arguments["pushes"].As<bool>();
    const std::string* password = Password(player);
    return Value::Map{{"password", password ? Value(*password) : Value()}, {"pushes", pushes_}};
  });
}

const std::string* SafeBox::Password(const Account& account) const {
  const auto found = passwords_.find(account.id);
  return found == passwords_.end() ? nullptr : &found->second;
}

void SafeBox::SetPassword(const Account& account, std::string password) {
  passwords_[account.id] = std::move(password);
  players_.Details(account).set_issetbankpass(1);
}

void SafeBox::OnSetPassword(Client& client, const pb::SQSetbankPassword& request) {
  const bool usable = request.newpassword().size() >= kShortestPassword;
  if (usable) SetPassword(client.account(), request.newpassword());
  pb::SASetbankPassword reply;
  reply.set_ret(usable ? pb::SUCCESS_GENERAL : pb::FAILURE_GENERAL);
  client.Send(MsgID::MSGID_SET_BANEK_PASSWORD, reply);
}

void SafeBox::OnDeposit(Client& client, const pb::SQSaveMoneyInBank& request) {
  Account& account = client.account();
  const bool moved = request.chips() > 0 && wallet().Take(account, request.chips());
  if (moved) wallet().Give(account, request.chips(), Currency::Bank);
  pb::SASaveMoneyInBank reply;
  reply.set_ret(moved ? pb::SUCCESS_GENERAL : pb::FAILURE_GENERAL);
  if (moved) reply.set_chipnum(request.chips());
  client.Send(MsgID::MSGID_SAVING_CHIPS, reply);
  if (moved && pushes_) players_.SendShortData(account);
}

void SafeBox::OnWithdraw(Client& client, const pb::SQLoadMoneyInBank& request) {
  Account& account = client.account();
  const std::string* password = Password(account);
  const bool allowed = password && *password == request.password();
  const bool moved =
      allowed && request.chips() > 0 && wallet().Take(account, request.chips(), Currency::Bank);
  if (moved) wallet().Give(account, request.chips());
  pb::SALoadMoneyInBank reply;
  reply.set_ret(moved ? pb::SUCCESS_GENERAL : pb::FAILURE_GENERAL);
  if (moved) reply.set_chipnum(request.chips());
  client.Send(MsgID::MSGID_LOADING_CHIPS, reply);
  if (moved && pushes_) players_.SendShortData(account);
}

}  // namespace hall::sandbox

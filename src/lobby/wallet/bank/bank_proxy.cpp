#include "lobby/wallet/bank/bank_proxy.h"

#include "core/base/app_facade.h"
#include "core/base/global_variable.h"
#include "core/base/offer.h"
#include "core/services/baccarat_util.h"
#include "lobby/data/hall_data.h"
#include "lobby/data/record_files.h"
#include "lobby/signin/public_proxy.h"
#include "protocol/lobby/bank.pb.h"
#include "protocol/lobby/player.pb.h"
#include "ui/language/lan_util.h"
#include "ui/windows/prompts.h"
#include "ui/windows/ui_manager.h"

namespace hall {
namespace {

constexpr int kPasswordSetText = 2332;
constexpr int kPasswordRefusedText = 2333;
constexpr int kDepositedText = 2253;
constexpr int kDepositFailedText = 2230;
constexpr int kWithdrawnText = 2254;
constexpr int kWithdrawFailedText = 2255;

enum RecordType { kDeposit = 0, kWithdrawal = 1 };

void Record(RecordType type, int64_t amount) {
  const int64_t before = HallData::Player().ibankchips();
  AddBankRecord({.type = type,
                 .num = amount,
                 .beforeNum = before,
                 .afterNum = type == kDeposit ? before + amount : before - amount});
}

}  // namespace

BankProxy* BankProxy::instances() { return facade().RetrieveProxy<BankProxy>(); }

void BankProxy::Describe(Type<BankProxy>& type) {
  using P = BankProxy;
  type.OFFER(P, instances).METHOD(P, reqSetBankPW).METHOD(P, reqDePosit).METHOD(P, reqDraw);
}

void BankProxy::OnRegister() {
  Handle(gate(), MsgID::MSGID_SET_BANEK_PASSWORD, &BankProxy::resSetBankPW);
  Handle(gate(), MsgID::MSGID_SAVING_CHIPS, &BankProxy::resDePosit);
  Handle(gate(), MsgID::MSGID_LOADING_CHIPS, &BankProxy::resDraw);
}

void BankProxy::reqSetBankPW(const pb::SQSetbankPassword& request) {
  gate().SendMsg(MsgID::MSGID_SET_BANEK_PASSWORD, request);
}

void BankProxy::reqDePosit(const pb::SQSaveMoneyInBank& request) {
  UIManager::Ins().ShowWaitting();
  deposits_.Sent();
  gate().SendMsg(MsgID::MSGID_SAVING_CHIPS, request);
}

void BankProxy::reqDraw(const pb::SQLoadMoneyInBank& request) {
  UIManager::Ins().ShowWaitting();
  globals().BankWord = request.password();
  draws_.Sent();
  gate().SendMsg(MsgID::MSGID_LOADING_CHIPS, request);
}

void BankProxy::resSetBankPW(const pb::SASetbankPassword* reply) {
  if (!reply || reply->ret() != kResultSuccess) return ShowToast(kPasswordRefusedText);
  ShowToast(kPasswordSetText);
  if (const auto& player = HallData::Ins().UserBaseData) player->set_issetbankpass(1);
  // Both remembered passwords are the old one now.
  globals().BankWord.clear();
  globals().BankPWInSendChips.clear();
  UIManager::Ins().Hide("FindPassword", true);
  facade().SendNotification(BankNoti::BANK_SETPW_RES);
}

// On success the waiting screen stays until the new balances arrive with the short data, which is asked for
// here: a gate may push it unasked too, and either reply closes the screen.
void BankProxy::resDePosit(const pb::SASaveMoneyInBank* reply) {
  if (!deposits_.Answered()) return;
  if (!reply || reply->ret() != kResultSuccess) {
    UIManager::Ins().HideWaitting();
    return ShowToast(kDepositFailedText);
  }
  ShowToast(LanUtil::getValue(kDepositedText, BaccaratUtil::FormatNumsWithComma(reply->chipnum())));
  Record(kDeposit, reply->chipnum());
  PublicProxy::Ins().sendShortDataReq();
}

void BankProxy::resDraw(const pb::SALoadMoneyInBank* reply) {
  if (!draws_.Answered()) return;
  if (!reply || reply->ret() != kResultSuccess) {
    UIManager::Ins().HideWaitting();
    globals().BankWord.clear();
    return ShowToast(kWithdrawFailedText);
  }
  ShowToast(LanUtil::getValue(kWithdrawnText, BaccaratUtil::FormatNumsWithComma(reply->chipnum())));
  Record(kWithdrawal, reply->chipnum());
  PublicProxy::Ins().sendShortDataReq();
}

}  // namespace hall

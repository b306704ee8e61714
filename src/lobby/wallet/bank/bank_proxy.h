// The safe box's three requests and their replies. The safe-box window registers it while shown; the
// password-recovery window reaches it through `instances` when it was opened from the safe box.
#pragma once

#include "net/awaited.h"
#include "net/net_proxy.h"

namespace hall {

namespace pb {
class SQSetbankPassword;  // protocol/lobby/bank.pb.h
class SASetbankPassword;
class SQSaveMoneyInBank;
class SASaveMoneyInBank;
class SQLoadMoneyInBank;
class SALoadMoneyInBank;
}  // namespace pb

namespace BankNoti {
inline constexpr char BANK_SETPW_RES[] = "BANK_SETPW_RES";
}

class BankProxy : public NetProxy {
 public:
  BankProxy() : NetProxy("BankProxy") {}
  // Null while the safe box is closed.
  static BankProxy* instances();
  static void Describe(Type<BankProxy>& type);

  void reqSetBankPW(const pb::SQSetbankPassword& request);
  void reqDePosit(const pb::SQSaveMoneyInBank& request);
  void reqDraw(const pb::SQLoadMoneyInBank& request);

  void OnRegister() override;

 private:
  void resSetBankPW(const pb::SASetbankPassword* reply);
  void resDePosit(const pb::SASaveMoneyInBank* reply);
  void resDraw(const pb::SALoadMoneyInBank* reply);

  // Requests sent and not yet answered: a reply that none waits for (a repeat, a late one) changes nothing.
  Awaited<> deposits_, draws_;
};

}  // namespace hall

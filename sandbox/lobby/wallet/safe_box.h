// The safe box's side of the gate: each player's password, and chips moved between the hand and the box.
// Each change is followed by the short record unasked, unless a journey says otherwise.
#pragma once

#include <map>
#include <string>

#include "sandbox/feature.h"

namespace hall::pb {
class SQSetbankPassword;
class SQSaveMoneyInBank;
class SQLoadMoneyInBank;
}  // namespace hall::pb

namespace hall::sandbox {

class Players;

class SafeBox : public Feature {
 public:
  explicit SafeBox(Sandbox& sandbox);

  // The password of a player who has set one.
  const std::string* Password(const Account& account) const;
  void SetPassword(const Account& account, std::string password);

 private:
  void OnSetPassword(Client& client, const pb::SQSetbankPassword& request);
  void OnDeposit(Client& client, const pb::SQSaveMoneyInBank& request);
  void OnWithdraw(Client& client, const pb::SQLoadMoneyInBank& request);

  Players& players_;
  std::map<int32_t, std::string> passwords_;
  bool pushes_ = true;
};

}  // namespace hall::sandbox

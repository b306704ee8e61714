// The piggy bank's requests: its data, breaking it, and resetting its level. The piggy-bank window registers
// the proxy while shown; without one the command drops the request.
#pragma once

#include "net/net_proxy.h"

namespace hall {

namespace pb {
class PigBankDataRes;  // protocol/lobby/piggy_bank.pb.h
class ResetPigLevelRes;
class SAGetChipPig;
}  // namespace pb

namespace PigBankNoti {
inline constexpr char PIGBANK_DATA_REQ[] = "PIGBANK_DATA_REQ";
inline constexpr char PIGBANK_RESET_REQ[] = "PIGBANK_RESET_REQ";
inline constexpr char getchipByPig_req[] = "getchipByPig_req";
inline constexpr char PIGBANK_DATA_RES[] = "PIGBANK_DATA_RES";
inline constexpr char PIGBANK_RESET_RES[] = "PIGBANK_RESET_RES";
inline constexpr char getchipByPig_res[] = "getchipByPig_res";
inline constexpr char PIGBANK_STATECHANGE_RES[] = "PIGBANK_STATECHANGE_RES";
}  // namespace PigBankNoti

class PigBankProxy : public NetProxy {
 public:
  static constexpr char NAME[] = "PigBankProxy";

  PigBankProxy() : NetProxy(NAME) {}
  static PigBankProxy* instances();
  static void Describe(Type<PigBankProxy>& type);

  void OnRegister() override;

 private:
  bool PigDataRes(const pb::PigBankDataRes* reply);
  void ResetPigRes(const pb::ResetPigLevelRes* reply);
  void GetChipRes(const pb::SAGetChipPig* reply);
};

class PigBankCommand : public Command {
 public:
  void Execute(const Notification& notification) override;
};

}  // namespace hall

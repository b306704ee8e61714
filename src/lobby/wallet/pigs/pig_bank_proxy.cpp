/*
 * Carries the piggy bank's traffic between the app's notifications and the gate connection.
 * PigBankCommand turns the three request notifications into gate messages, and PigBankProxy turns
 * the replies into notifications for whoever listens. The command sends nothing while no proxy is
 * registered, so a window has to add the proxy before its first request.
 */
#include "lobby/wallet/pigs/pig_bank_proxy.h"

#include "core/base/app_facade.h"
#include "core/base/offer.h"
#include "lobby/wallet/common/notification_body.h"
#include "protocol/lobby/piggy_bank.pb.h"
#include "protocol/result_code.h"
#include "ui/windows/prompts.h"

namespace hall {
namespace {

using namespace PigBankNoti;

}  // namespace

PigBankProxy* PigBankProxy::instances() { return facade().RetrieveProxy<PigBankProxy>(); }

void PigBankProxy::Describe(Type<PigBankProxy>& type) { type.OFFER(PigBankProxy, instances); }

void PigBankProxy::OnRegister() {
  Handle(gate(), MsgID::MSGID_PIGBANKDATA_RES, &PigBankProxy::PigDataRes);
  Handle(gate(), MsgID::MSGID_RESET_PIGLEVEL_RES, &PigBankProxy::ResetPigRes);
  // The same message id serves the break request in PigBankCommand and its reply here.
  Handle(gate(), MsgID::MSGIDNEW_GETCHIP_PIG, &PigBankProxy::GetChipRes);
}

bool PigBankProxy::PigDataRes(const pb::PigBankDataRes* reply) {
  if (!reply) {
    Log::Error("PigDataRes is null");
    return false;
  }
  facade().SendNotification(PIGBANK_DATA_RES, *reply);
  return true;
}

void PigBankProxy::ResetPigRes(const pb::ResetPigLevelRes* reply) {
  if (!reply) return Log::Error("ResetPigRes is null");
  if (CheckResult(reply->iresultid())) facade().SendNotification(PIGBANK_RESET_RES, *reply);
}

// A null reply is still announced, as an empty Value, so a listener has to test the body before
// reading it, as PigBankWindow::BuySuccess does.
void PigBankProxy::GetChipRes(const pb::SAGetChipPig* reply) {
  facade().SendNotification(getchipByPig_res, reply ? Value(*reply) : Value());
}

void PigBankCommand::Execute(const Notification& notification) {
  if (!PigBankProxy::instances()) return;
  auto& gate = NetProxy::gate();
  if (notification.name == PIGBANK_DATA_REQ) {
    gate.SendMsg(MsgID::MSGID_PIGBANKDATA_REQ, BodyOf<pb::PigBankDataReq>(notification));
  } else if (notification.name == PIGBANK_RESET_REQ) {
    gate.SendMsg(MsgID::MSGID_RESET_PIGLEVEL_REQ, BodyOf<pb::ResetPigLevelReq>(notification));
  } else if (notification.name == getchipByPig_req) {
    gate.SendMsg(MsgID::MSGIDNEW_GETCHIP_PIG, BodyOf<pb::SQGetChipPig>(notification));
  }
}

}  // namespace hall

/*
 * Carries the prize lottery's messages both ways. RedeemCommand turns the window's notifications
 * into requests to the gate, and RedeemProxy turns the replies back into notifications, sorted by
 * list type or by prize id. A successful draw updates the stored ticket count before it is
 * announced, because the listeners read the count from there.
 */
#include "lobby/wallet/lottery/redeem_proxy.h"

#include "core/base/app_facade.h"
#include "core/base/offer.h"
#include "lobby/data/account_util.h"
#include "lobby/data/hall_data.h"
#include "lobby/wallet/common/notification_body.h"
#include "lobby/wallet/lottery/redeem_util.h"
#include "protocol/lobby/player.pb.h"
#include "protocol/lobby/prize_lottery.pb.h"
#include "protocol/result_code.h"
#include "ui/windows/prompts.h"

namespace hall {
namespace {

using namespace RedeemNoti;

}  // namespace

RedeemProxy* RedeemProxy::instances() { return facade().RetrieveProxy<RedeemProxy>(); }

void RedeemProxy::Describe(Type<RedeemProxy>& type) { type.OFFER(RedeemProxy, instances); }

void RedeemProxy::OnRegister() {
  Handle(gate(), MsgID::MSGID_LOTTERYLIST_RES, &RedeemProxy::lotteryListRes);
  Handle(gate(), MsgID::MSGID_LOTTERYDRAW_RES, &RedeemProxy::DrawResultRes);
  Handle(gate(), MsgID::MSGID_LOTTERYCONTACTINFO_RES, &RedeemProxy::ContactInfoRes);
}

void RedeemProxy::lotteryListRes(const pb::lotterylistRes* reply) {
  if (!reply) return Log::Error("lotterylistRes is null");
  // A failed list is dropped without a message, and the lists already held stay.
  if (reply->iresultid() != kResultSuccess) return;
  if (reply->itype() == RedeemUtil::kWheel) facade().SendNotification(REDEEM_LOTTERY_RES, *reply);
  if (reply->itype() == RedeemUtil::kExchange) facade().SendNotification(REDEEM_EXCHANGE_RES, *reply);
}

void RedeemProxy::DrawResultRes(const pb::lotterydrawRes* reply) {
  if (!reply) return Log::Error("DrawResultRes is null");
  // Whatever the error code, a failed draw or exchange also ends in JIFENBUZU, which the window
  // hands to the wheel.
  if (reply->iresultid() != kResultSuccess) {
    CheckResult(reply->iresultid());
    return facade().SendNotification(JIFENBUZU);
  }
  if (const auto& player = HallData::Ins().UserBaseData) player->set_iuserlottery(reply->ilotterycounts());
  AccountUtil::SetPlayerLottery(reply->ilotterycounts());
  // Id 2000 is an exchange and 1999 a wheel prize. Returning here leaves myLotteryResult with the
  // last wheel draw.
  if (reply->iitemid() >= kFirstExchangePrize) return facade().SendNotification(EXCHANGE_RES, *reply);
  // Stored before the notification, since the window calls the wheel's stopRoll without passing
  // the reply on.
  RedeemUtil::Ins().myLotteryResult = *reply;
  facade().SendNotification(LOTTERY_DRAW_RES, *reply);
}

// The form closes on the server's word alone.
void RedeemProxy::ContactInfoRes(const pb::lotteryContactinfoRes* reply) {
  if (!reply) return Log::Error("lotteryContactinfoRes is null");
  if (CheckResult(reply->iresultid())) facade().SendNotification(LOTTERY_CONTACTINFO_RES, *reply);
}

void RedeemCommand::Execute(const Notification& notification) {
  if (!RedeemProxy::instances()) return;
  auto& gate = NetProxy::gate();
  const std::string& name = notification.name;
  if (name == REDEEM_LOTTERY_REQ) {
    // The body is the list type, RedeemUtil::kWheel or kExchange; without a number there is no
    // list to ask for.
    if (!notification.body.IsNumber()) return Log::Error("a prize list of no type");
    pb::lotterylistReq request;
    request.set_iuserid(AccountUtil::UserID());
    request.set_itype(notification.body.Or<int>(0));
    gate.SendMsg(MsgID::MSGID_LOTTERYLIST_REQ, request);
  } else if (name == LOTTERY_DRAW_REQ || name == LUCKDRAW) {
    // Both names send the same request, and the sender has already filled in the user, prize and
    // type.
    gate.SendMsg(MsgID::MSGID_LOTTERYDRAW_REQ, BodyOf<pb::lotterydrawReq>(notification));
  } else if (name == LOTTERY_CONTACTINFO_REQ) {
    gate.SendMsg(MsgID::MSGID_LOTTERYCONTACTINFO_REQ, BodyOf<pb::lotteryContactinfoReq>(notification));
  }
}

}  // namespace hall

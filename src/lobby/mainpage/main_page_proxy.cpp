/*
 * Sends the page's requests to the gate and passes the replies on as notifications, so the proxy
 * needs no reference to the page. A request method returns at once; its reply arrives later in the
 * handler that OnRegister bound. Relief, seven-day and item-list replies are published as they
 * came, friend applications are stored first, and a successful change of the player's data leads
 * to a further request.
 */
#include "lobby/mainpage/main_page_proxy.h"

#include "core/base/app_facade.h"
#include "core/base/offer.h"
#include "lobby/data/friend_util.h"
#include "lobby/data/publish.h"
#include "lobby/profile/info/player_info_proxy.h"
#include "lobby/signin/public_proxy.h"
#include "protocol/lobby/friend.pb.h"
#include "protocol/lobby/profile.pb.h"
#include "protocol/lobby/recharge.pb.h"
#include "protocol/lobby/reward.pb.h"
#include "protocol/lobby/seven_day.pb.h"
#include "protocol/result_code.h"
#include "ui/windows/ui_manager.h"

namespace hall {
namespace {

constexpr int kRechargeItems = 2;

}  // namespace

MainPageProxy* MainPageProxy::instances() { return facade().RetrieveProxy<MainPageProxy>(); }

void MainPageProxy::OnRegister() {
  Handle(gate(), MsgID::MSGID_STOREDATA_RES, &MainPageProxy::StoreDataRes);
  Handle(gate(), MsgID::MSGID_MODIFYUSERDATA_RES, &MainPageProxy::returnModifyData);
  // Relief and the application list use one id in both directions: the request is sent under the
  // same id that the reply is handled by.
  Handle(gate(), MsgID::MSGID_RELIEF_CHIP, &MainPageProxy::RecieveReliefChip);
  Handle(gate(), MsgID::MSGID_GET_FRIEND_ACCPET_LIST, &MainPageProxy::RecieveApplyList);
  Handle(gate(), MsgID::MSGID_SevenDay_ACTIVE_RES, &MainPageProxy::RecieveActiveData);
}

void MainPageProxy::sendModifyData(const pb::ModifyUserDataReq& obj) {
  Log::Info("sendModifyData");
  // Both proxies count the request before it leaves, so neither can meet the answer uncounted. The
  // profile's proxy may be absent, hence the check.
  AwaitModify();
  if (PlayerInfoProxy* profile = PlayerInfoProxy::instances()) profile->AwaitModify();
  gate().SendMsg(MsgID::MSGID_MODIFYUSERDATA_REQ, obj);
}

void MainPageProxy::SendReliefChip() { gate().SendMsg(MsgID::MSGID_RELIEF_CHIP, pb::SQReliefChip()); }

void MainPageProxy::SendActiveReq() {
  gate().SendMsg(MsgID::MSGID_SevenDay_ACTIVE_REQ, pb::SevenDayActiveCTS());
}

void MainPageProxy::QuestApplyList() {
  gate().SendMsg(MsgID::MSGID_GET_FRIEND_ACCPET_LIST, pb::SQGetApplyList());
}

void MainPageProxy::RequestItemList() {
  pb::RechargeDataReq request;
  request.set_ipaytype(kRechargeItems);
  gate().SendMsg(MsgID::MSGID_STOREDATA_REQ, request);
}

void MainPageProxy::StoreDataRes(const pb::RechargeDataRes& reply) {
  Publish("RECHARGE_ITEMLIST_RES", reply);
}

void MainPageProxy::returnModifyData(const pb::ModifyUserDataRes& reply) {
  // After one request the first answer passes and a repeated one stops here, before it can hide a
  // waiting display or ask for data again.
  if (!modifies_.Answered()) return;
  Log::Info("res.iResultId:{}", reply.iresultid());
  // A refusal only takes the waiting display away; no player data is touched.
  if (reply.iresultid() != kResultSuccess) return UIManager::Ins().HideWaitting();
  Log::Info("MainPageProxy.returnModifyData,SUCCESS");
  // The reply's own content is not applied: the changed values are fetched through the hub.
  PublicProxy::Ins().sendShortDataReq();
}

void MainPageProxy::RecieveReliefChip(const pb::SAReliefChip& reply) { Publish(kReliefReply, reply); }

void MainPageProxy::RecieveApplyList(const pb::SAGetApplyList& reply) {
  // Stored before the notification goes out, so a listener that looks at the applications finds
  // the new ones.
  FriendUtil::SetApplications(reply);
  Publish(HubNoti::taskStateChange);
}

void MainPageProxy::RecieveActiveData(const pb::SevenDayActiveSTC& reply) { Publish(kSevenDayReply, reply); }

void MainPageProxy::Describe(Type<MainPageProxy>& type) {
  using Self = MainPageProxy;
  // Only the instance getter and the requests are described here; the reply handlers and
  // AwaitModify stay out.
  type.OFFER(Self, instances).METHOD(Self, sendModifyData).METHOD(Self, SendReliefChip);
  type.METHOD(Self, SendActiveReq).METHOD(Self, QuestApplyList).METHOD(Self, RequestItemList);
}

}  // namespace hall

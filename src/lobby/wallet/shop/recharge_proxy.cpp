/*
 * Fetches the shop's pack list from the server and keeps a separate list made from the local
 * Recharge table. A list request arrives as a notification, and the command passes it to the
 * registered proxy, which sends it to the gate. The reply is stored in `rechargeDataRes` and then
 * announced to Lua. `RechargeDataMgr` takes no part in that exchange: it wraps table rows for
 * scroll lists.
 */
#include "lobby/wallet/shop/recharge_proxy.h"

#include "core/base/app_facade.h"
#include "core/base/language.h"
#include "core/base/lua/lua_mgr.h"
#include "core/base/offer.h"
#include "engine/base/registry.h"
#include "protocol/lobby/recharge.pb.h"
#include "protocol/result_code.h"
#include "resources/tables/table_manager.h"
#include "resources/tables/wallet_rows.pb.h"
#include "ui/windows/ui_manager.h"

namespace hall {

using namespace RechargeNoti;

RechargeProxy* RechargeProxy::instances() { return facade().RetrieveProxy<RechargeProxy>(); }

RechargeProxy& RechargeProxy::Create() { return facade().RegisterProxy<RechargeProxy>(); }

void RechargeProxy::Describe(Type<RechargeProxy>& type) {
  using P = RechargeProxy;
  type.OFFER(P, instances).Static("Create", [] { return &Create(); });
  type.METHOD(P, RequestItemList).METHOD(P, PayPingReq).FIELD(P, rechargeDataRes);
}

void RechargeProxy::OnRegister() { Handle(gate(), MsgID::MSGID_STOREDATA_RES, &RechargeProxy::StoreDataRes); }

void RechargeProxy::RequestItemList(const pb::RechargeDataReq& request) {
  gate().SendMsg(MsgID::MSGID_STOREDATA_REQ, request);
}

void RechargeProxy::PayPingReq(int id) {
  pb::SQPayPing request;
  request.set_payid(id);
  gate().SendMsg(MsgID::MSGID_PAY_PING, request);
}

// The reply is stored before it is checked, so a null one replaces the list held before, and so
// does one with a failing result. The return value is false for the null reply alone.
bool RechargeProxy::StoreDataRes(std::shared_ptr<const pb::RechargeDataRes> reply) {
  rechargeDataRes = reply;
  if (!reply) {
    Log::Error("StoreDataRes is null");
    return false;
  }
  if (reply->iresultid() == kResultSuccess) {
    // The notice has no body, so the field must already hold the new list when it goes out.
    LuaMgr::SendNotification(RECHARGE_ITEMLIST_RES);
  } else {
    Log::Error("StoreDataRes failed!");
    // A server may send any number: one with no text reads as itself.
    UIManager::Ins().ShowAlert(language().Text(reply->iresultid()));
  }
  return true;
}

// A body that is no list request still sends the request, empty.
void RechargeCommand::Execute(const Notification& notification) {
  if (notification.name != RECHARGE_ITEMLIST_REQ) return;
  RechargeProxy* proxy = RechargeProxy::instances();
  if (!proxy) return;
  pb::RechargeDataReq request;
  if (const auto* given = notification.body.Get<pb::RechargeDataReq>()) {
    request = *given;
  } else if (!notification.body.IsNil()) {
    request = notification.body.Or<pb::RechargeDataReq>({});
  }
  proxy->RequestItemList(request);
}

void RechargeItemData::Describe(Type<RechargeItemData>& type) { type.FIELD(RechargeItemData, data); }

RechargeDataMgr& RechargeDataMgr::getInstance() { return The<RechargeDataMgr>(); }

void RechargeDataMgr::Describe(Type<RechargeDataMgr>& type) {
  using M = RechargeDataMgr;
  type.Single()
      .Static("getInstance", [] { return &getInstance(); })
      .METHOD(M, GetDataList)
      .METHOD(M, GetDataById);
}

// `filled_` marks the read, not the size of the list, so an empty table is not read again. The
// rows are copies, and the returned reference is to the manager's own vector.
const std::vector<std::shared_ptr<RechargeItemData>>& RechargeDataMgr::GetDataList() {
  if (!filled_) {
    for (const rows::Recharge& row : tables().rechargeInfo.getLstItems())
      InfoList_.push_back(std::make_shared<RechargeItemData>(std::make_shared<rows::Recharge>(row)));
    filled_ = true;
  }
  return InfoList_;
}

std::shared_ptr<RechargeItemData> RechargeDataMgr::GetDataById(int id) {
  // Going through `GetDataList` fills the list on a first lookup. With duplicate ids the earlier
  // row wins.
  for (const auto& item : GetDataList()) {
    if (item->data->iid() == id) return item;
  }
  return nullptr;
}

}  // namespace hall

/*
 * Sends the two leaderboard requests to the gate and turns their successful replies into
 * notifications. Two instances can listen to the same replies at once, the shared one and the
 * window's, and `Answers` lets just one of them act. `RankListCommand` is the way in for posted
 * requests: it looks up the registered proxy and calls the send method that fits the
 * notification's name.
 */
#include "lobby/profile/ranks/rank_list_proxy.h"

#include <memory>

#include "core/base/app_facade.h"
#include "core/base/lua/lua_mgr.h"
#include "core/base/offer.h"
#include "engine/base/log.h"
#include "protocol/lobby/rank.pb.h"
#include "protocol/result_code.h"
#include "ui/windows/prompts.h"

namespace hall {

// Kept in the registry, so each test and each restart has its own.
struct SharedRankListProxy {
  SharedRankListProxy() : proxy(std::make_unique<RankListProxy>()) {
    // Marked as shared before it starts to listen, so that no reply finds it taking itself for the
    // window's proxy. `OnRegister` is called by hand because this instance is not added to the
    // facade, where `Answers` would find it.
    proxy->shared_ = true;
    proxy->OnRegister();
  }
  std::unique_ptr<RankListProxy> proxy;
};

RankListProxy& RankListProxy::Ins() { return *The<SharedRankListProxy>().proxy; }

void RankListProxy::Describe(Type<RankListProxy>& type) {
  using P = RankListProxy;
  type.Static("Ins", [] { return &RankListProxy::Ins(); });
  type.METHOD(P, sendRankListReq).METHOD(P, sendMyRankDataReq);
}

void RankListProxy::OnRegister() {
  Handle(gate(), MsgID::MSGID_BJL_ROOM_RANKINGLIST_RES, &RankListProxy::ReveiveRankList);
  Handle(gate(), MsgID::MSGID_MY_RANKINGDATA_RES, &RankListProxy::ReveiveMyRankData);
}

void RankListProxy::sendRankListReq(const pb::BJL_RankinglistReq& request) {
  gate().SendMsg(MsgID::MSGID_BJL_ROOM_RANKINGLIST_REQ, request);
}

void RankListProxy::sendMyRankDataReq(const pb::MyRankDataReq& request) {
  gate().SendMsg(MsgID::MSGID_MY_RANKINGDATA_REQ, request);
}

// The window's own proxy, while there is one, is the only one that answers.
bool RankListProxy::Answers() const { return !shared_ || !facade().RetrieveProxy<RankListProxy>(); }

bool RankListProxy::ReveiveRankList(const pb::BJL_RankinglistRes* reply) {
  // Comes before the other checks, so that the instance that keeps quiet neither logs a null reply
  // nor handles a failed result a second time.
  if (!Answers()) return false;
  if (!reply) {
    Log::Error("data from servel is null!");
    return false;
  }
  if (!CheckResult(reply->iresultid())) return false;
  LuaMgr::SendNotification(RankNoti::RANK_LIST_RES, *reply);
  return true;
}

bool RankListProxy::ReveiveMyRankData(const pb::MyRankDataRes* reply) {
  if (!Answers()) return false;
  if (!reply) {
    Log::Error("data from servel is null!");
    return false;
  }
  if (!CheckResult(reply->iresultid())) return false;
  facade().SendNotification(RankNoti::RANK_MYDATA_RES, *reply);
  return true;
}

void RankListCommand::Execute(const Notification& notification) {
  RankListProxy* const proxy = facade().RetrieveProxy<RankListProxy>();
  // Without a registered proxy the request is logged and dropped; it does not fall back to the
  // shared instance.
  if (!proxy) return Log::Error("RankListCommand.Execute, proxy is null:{}", RankListProxy::NAME);
  if (notification.name == RankNoti::RANK_LIST_REQ) {
    // A body of another type gives null here, and the request is ignored.
    if (const auto* request = notification.body.Get<pb::BJL_RankinglistReq>())
      proxy->sendRankListReq(*request);
  } else if (notification.name == RankNoti::RANK_MYDATA_REQ) {
    if (const auto* request = notification.body.Get<pb::MyRankDataReq>()) proxy->sendMyRankDataReq(*request);
  }
}

}  // namespace hall

/*
 * Creates the one message hub and lists which of its methods and fields scripts can reach. The
 * entries are grouped as in the class, and a name left out stays available to C++ callers alone,
 * as with RefreshQuietly, VerifyKeptReceipt and ForgetAccount.
 */
#include "lobby/signin/public_proxy.h"

#include "core/base/offer.h"
#include "lobby/signin/hub/families.h"

namespace hall {

// Defined here, so that files including the header need not generate the code that builds and
// destroys the members.
PublicProxy::PublicProxy() = default;
PublicProxy::~PublicProxy() = default;

PublicProxy& PublicProxy::Ins() { return The<PublicProxy>(); }

// A script passes a request as a message or as a table of its members.
void PublicProxy::Describe(Type<PublicProxy>& type) {
  using P = PublicProxy;
  type.Single().METHOD(P, registerProxy).METHOD(P, removeProxy);
  type.METHOD(P, ConnectLogic).METHOD(P, DisconnectLogic).METHOD(P, ConnectGame).METHOD(P, DisconnectGame);
  type.METHOD(P, ReConnectLoginReq)
      .METHOD(P, GatePingReq)
      .METHOD(P, sendShortDataReq)
      .METHOD(P, sendMiniRankReq);
  // The name has a second overload that takes a user id, so a bare member pointer would be
  // ambiguous. The lambda settles on the request form.
  type.Method("sendGetBaseData",
              [](P& hub, const pb::CGameUserBaseDataReq& request) { hub.sendGetBaseData(request); });

  type.METHOD(P, RequestItemList).METHOD(P, rechargeReq).METHOD(P, rechargeVerReq).METHOD(P, rechargePingReq);
  type.METHOD(P, sendPayInfoReq).METHOD(P, ResetPigData).METHOD(P, SQGetChipPigReq);
  type.METHOD(P, RechargeRebateReq).METHOD(P, RechargeRebateReceiveReq);
  type.METHOD(P, SendRechargeCustomerServiceData).METHOD(P, GetRechargeCustomerServiceC2S);

  // GetRewardRecordHandler takes a push, not a request, so a script can feed wheel records into
  // the hub.
  type.METHOD(P, GetFreeMsg).METHOD(P, SendRotateStartMsg).METHOD(P, GetRewardRecordHandler);
  type.METHOD(P, RequestFreeInfo)
      .METHOD(P, GetFreeChipsReq)
      .METHOD(P, GiveChipsReq)
      .METHOD(P, VipExtraChipsReq);
  type.METHOD(P, SendTaskCompleteReq)
      .METHOD(P, GetPopularizeReq)
      .METHOD(P, GetRewardDrawReq)
      .METHOD(P, SendInviteBonusReq);

  type.METHOD(P, AddFriendReq).METHOD(P, DeleteFriendReq).METHOD(P, SendFreeChipsToFriendReq);
  type.METHOD(P, SendGetFriendChipsReq)
      .METHOD(P, GetHistroyWorldChatReq)
      .METHOD(P, SearchUserReq)
      .METHOD(P, GetGifReq);
  type.METHOD(P, GetActivetyAndNoticeC2S).METHOD(P, ActivityAndNoticeMsg);

  type.METHOD(P, SendBindReq).METHOD(P, BindPhone).METHOD(P, ReqModifyAPW).METHOD(P, redeemCodeReq);
  type.METHOD(P, PlayerInfoReq).METHOD(P, GetShopReq).METHOD(P, GetMyPropertyReq).METHOD(P, UsePropertyReq);

  // Scripts work on the hub's own lists, so renaming or retyping one of these fields affects them
  // too.
  type.FIELD(P, activityList).FIELD(P, noticeList).FIELD(P, webViewChatData);
  type.FIELD(P, customerServiceData).FIELD(P, wechatServiceData);
  type.FIELD(P, noticRewardData).FIELD(P, bigRewardData).FIELD(P, ownRewardData).FIELD(P, turntableConfigs);
  type.FIELD(P, isFirstJoinHall).FIELD(P, isFirstOpenApp);
}

}  // namespace hall

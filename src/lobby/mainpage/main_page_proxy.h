// The main page's own requests to the gate. It is registered anew each time the page shows, and stays while
// the page is hidden.
#pragma once

#include "net/awaited.h"
#include "net/net_proxy.h"

namespace hall {

namespace pb {
class ModifyUserDataReq;
class ModifyUserDataRes;
class RechargeDataRes;
class SAGetApplyList;
class SAReliefChip;
class SevenDayActiveSTC;
}  // namespace pb

class MainPageProxy : public NetProxy {
 public:
  static constexpr char NAME[] = "MainPageProxy";
  // What it posts, each with its reply.
  static constexpr char kReliefReply[] = "reliefchipres";
  static constexpr char kSevenDayReply[] = "SEVENDAY_ACTIVITY";

  MainPageProxy() : NetProxy(NAME) {}
  // Null before the page has first been shown.
  static MainPageProxy* instances();
  static void Describe(Type<MainPageProxy>& type);

  void OnRegister() override;

  void sendModifyData(const pb::ModifyUserDataReq& obj);
  // A change of the player's data is answered to this proxy and to the profile's, whichever sent it: each
  // counts it, and takes only as many answers as were asked for.
  void AwaitModify() { modifies_.Sent(); }
  void SendReliefChip();
  void SendActiveReq();
  void QuestApplyList();
  void RequestItemList();

 private:
  void StoreDataRes(const pb::RechargeDataRes& reply);
  void returnModifyData(const pb::ModifyUserDataRes& reply);
  void RecieveReliefChip(const pb::SAReliefChip& reply);
  void RecieveApplyList(const pb::SAGetApplyList& reply);
  void RecieveActiveData(const pb::SevenDayActiveSTC& reply);

  Awaited<> modifies_;
};

}  // namespace hall

// The shop's list of chip packs. The shop's script registers this proxy while the shop is open (`Create`),
// asks for the list through the command, and reads the reply from `rechargeDataRes`.
#pragma once

#include <memory>
#include <vector>

#include "net/net_proxy.h"
#include "ui/lists/loop_scroll_view.h"

namespace hall {

namespace pb {
class RechargeDataReq;  // protocol/lobby/recharge.pb.h
class RechargeDataRes;
}  // namespace pb

namespace rows {
class Recharge;
}

namespace RechargeNoti {
inline constexpr char RECHARGE_ITEMLIST_REQ[] = "RECHARGE_ITEMLIST_REQ";
inline constexpr char RECHARGE_ITEMBUY_REQ[] = "RECHARGE_ITEMBUY_REQ";
inline constexpr char RECHARGE_ITEMLIST_RES[] = "RECHARGE_ITEMLIST_RES";
}  // namespace RechargeNoti

class RechargeProxy : public NetProxy {
 public:
  static constexpr char NAME[] = "RechargeProxy";

  RechargeProxy() : NetProxy(NAME) {}
  static RechargeProxy* instances();
  // Registers a new one, for the shop's script.
  static RechargeProxy& Create();
  static void Describe(Type<RechargeProxy>& type);

  void RequestItemList(const pb::RechargeDataReq& request);
  void PayPingReq(int id);

  void OnRegister() override;

  // The last list, or null when the last reply was unreadable.
  std::shared_ptr<const pb::RechargeDataRes> rechargeDataRes;

 private:
  bool StoreDataRes(std::shared_ptr<const pb::RechargeDataRes> reply);
};

class RechargeCommand : public Command {
 public:
  void Execute(const Notification& notification) override;
};

struct RechargeItemData : LoopItemData {
  static void Describe(Type<RechargeItemData>& type);
  explicit RechargeItemData(std::shared_ptr<const rows::Recharge> row) : data(std::move(row)) {}
  std::shared_ptr<const rows::Recharge> data;
};

// The rows of the Recharge table, made once.
class RechargeDataMgr : public Tracked {
 public:
  static RechargeDataMgr& getInstance();
  static void Describe(Type<RechargeDataMgr>& type);

  const std::vector<std::shared_ptr<RechargeItemData>>& GetDataList();
  // Null when no row has that id.
  std::shared_ptr<RechargeItemData> GetDataById(int id);

 private:
  std::vector<std::shared_ptr<RechargeItemData>> InfoList_;
  bool filled_ = false;
};

}  // namespace hall

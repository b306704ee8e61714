// Diamonds into chips: the list of offers and the exchange itself. The diamond-exchange window registers the
// proxy while shown; the command sends whether or not it is.
#pragma once

#include "net/awaited.h"
#include "net/net_proxy.h"

namespace hall {

namespace pb {
class RechargeDataReq;  // protocol/lobby/recharge.pb.h
class RechargeDataRes;
class SQExchangeDTC;
class SAExchangeDTC;
}  // namespace pb

namespace ExchangeNoti {
inline constexpr char EXCHANGE_ITEMLIST_REQ[] = "EXCHANGE_ITEMLIST_REQ";
inline constexpr char EXCHANGE_DTC_REQ[] = "EXCHANGE_DTC_REQ";
inline constexpr char EXCHANGE_ITEMLIST_RES[] = "EXCHANGE_ITEMLIST_RES";
inline constexpr char EXCHANGE_DTC_RES[] = "EXCHANGE_DTC_RES";
inline constexpr char MAIN_CLOSESTORE_REOPENMAINPAGE[] = "MAIN_CLOSESTORE_REOPENMAINPAGE";
}  // namespace ExchangeNoti

class ExchangeProxy : public NetProxy {
 public:
  // The list of diamond offers.
  static constexpr int kDiamondOffers = 5;

  ExchangeProxy() : NetProxy("ExchangeProxy") {}
  static ExchangeProxy* instances();
  static void Describe(Type<ExchangeProxy>& type);

  static void RequestItemList(const pb::RechargeDataReq& request);
  static void SendExchange(const pb::SQExchangeDTC& request);

  void OnRegister() override;

 private:
  void StoreDataRes(const pb::RechargeDataRes* reply);
  void ExchangeRes(const pb::SAExchangeDTC& reply);

  Awaited<> exchanges_;
};

class ExchangeCommand : public Command {
 public:
  void Execute(const Notification& notification) override;
};

}  // namespace hall

// Cash-out to a bound bank card or Alipay account: the bindings, the fee, the request and the records. The
// cash-out window registers the proxy while shown and sends through `instances`.
#pragma once

#include "net/awaited.h"
#include "net/net_proxy.h"

namespace hall {

namespace pb {
class SQBindPay;  // protocol/lobby/cash_out.pb.h
class SABindPay;
class SQRequestPay;
class SARequestPay;
class SQGetExchangeData;
class SAGetExchangeData;
class TradeBaseInfoReq;
class TradeBaseInfoRes;
}  // namespace pb

namespace CashOutNoti {
inline constexpr char EXCHANGE_LSITINFO_RES[] = "EXCHANGE_LSITINFO_RES";
inline constexpr char EXCHANGE_REQUEST_RES[] = "EXCHANGE_REQUEST_RES";
}  // namespace CashOutNoti

class OwnExchangeProxy : public NetProxy {
 public:
  // The fee reply of a cash-out, as opposed to one of a transfer.
  static constexpr int kCashOutTerms = -1;

  OwnExchangeProxy() : NetProxy("OwnExchangeProxy") {}
  static OwnExchangeProxy* instances();
  static void Describe(Type<OwnExchangeProxy>& type);

  void reqExchangeBind(const pb::SQBindPay& request);
  void reqExchangePay(const pb::SQRequestPay& request);
  void reqGetExchageList(const pb::SQGetExchangeData& request);
  void ReqExchangeBaseInfo(const pb::TradeBaseInfoReq& request);

  void OnRegister() override;

 private:
  void resGetExchageList(const pb::SAGetExchangeData& reply);
  void resExchangePay(const pb::SARequestPay& reply);
  void resBind(const pb::SABindPay& reply);
  void RecieveExchangeBseInfo(const pb::TradeBaseInfoRes* reply);

  Awaited<> binds_, pays_;
};

}  // namespace hall

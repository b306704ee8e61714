// Chip transfers to another player: the terms of a transfer and the transfer itself. Both transfer windows
// register the proxy while shown; the command sends their requests whether or not one is open.
#pragma once

#include "net/net_proxy.h"

namespace hall {

namespace pb {
class TradeBaseInfoReq;  // protocol/lobby/trade.pb.h
class TradeBaseInfoRes;
class ChipsTradeReq;
class ChipsTradeRes;
}  // namespace pb

namespace SendChipNoti {
// With a pb::TradeBaseInfoReq and a pb::ChipsTradeReq.
inline constexpr char TRADE_BASEINFO_REQ[] = "TRADE_BASEINFO_REQ";
inline constexpr char TRADE_TRADECHIPS_REQ[] = "TRADE_TRADECHIPS_REQ";
// With the replies.
inline constexpr char TRADE_BASEINFO_RES[] = "TRADE_BASEINFO_RES";
inline constexpr char TRADE_TRADECHIPS_RES[] = "TRADE_TRADECHIPS_RES";
// The safe-box password was refused; any remembered one is forgotten.
inline constexpr char TRADE_PASSWORD_REFUSED[] = "TRADE_PASSWORD_REFUSED";
// With an amount in wire units, for the transfer window's field.
inline constexpr char SENDCHIPNUM_CHOOSE[] = "SENDCHIPNUM_CHOOSE";
}  // namespace SendChipNoti

class SendChipProxy : public NetProxy {
 public:
  SendChipProxy() : NetProxy("SendChipProxy") {}
  // Null while no transfer window is open.
  static SendChipProxy* instances();
  static void Describe(Type<SendChipProxy>& type);

  static void ReqTradeBaseInfo(const pb::TradeBaseInfoReq& request);
  static void ReqTradeChipsInfo(const pb::ChipsTradeReq& request);
  static void SendChangeSendChipNum(int number);

  void OnRegister() override;

 private:
  void RecieveTradeBseInfo(const pb::TradeBaseInfoRes& reply);
  void RecieveTradeResult(const pb::ChipsTradeRes& reply);
};

class SendChipCommand : public Command {
 public:
  void Execute(const Notification& notification) override;
};

}  // namespace hall

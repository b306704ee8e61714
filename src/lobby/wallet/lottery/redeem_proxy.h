// The prize lottery's requests: the two prize lists, a draw or an exchange, and a winner's contact details.
// The prize-lottery window registers the proxy while shown; without one the command drops the request.
#pragma once

#include "net/net_proxy.h"

namespace hall {

namespace pb {
class lotterylistRes;  // protocol/lobby/prize_lottery.pb.h
class lotterydrawRes;
class lotteryContactinfoRes;
}  // namespace pb

namespace RedeemNoti {
inline constexpr char REDEEM_LOTTERY_REQ[] = "REDEEM_LOTTERY_REQ";
inline constexpr char LOTTERY_DRAW_REQ[] = "LOTTERY_DRAW_REQ";
inline constexpr char LUCKDRAW[] = "LUCKDRAW";
inline constexpr char LOTTERY_CONTACTINFO_REQ[] = "LOTTERY_CONTACTINFO_REQ";
inline constexpr char REDEEM_LOTTERY_RES[] = "REDEEM_LOTTERY_RES";
inline constexpr char REDEEM_EXCHANGE_RES[] = "REDEEM_EXCHANGE_RES";
inline constexpr char LOTTERY_DRAW_RES[] = "LOTTERY_DRAW_RES";
inline constexpr char LOTTERY_CONTACTINFO_RES[] = "LOTTERY_CONTACTINFO_RES";
inline constexpr char EXCHANGE_RES[] = "EXCHANGE_RES";
inline constexpr char ZHONGJIANGHOU[] = "ZHONGJIANGHOU";
inline constexpr char JIFENBUZU[] = "JIFENBUZU";
}  // namespace RedeemNoti

class RedeemProxy : public NetProxy {
 public:
  static constexpr char NAME[] = "RedeemProxy";
  // Prizes of the exchange have ids from here; those of the wheel below.
  static constexpr int kFirstExchangePrize = 2000;

  RedeemProxy() : NetProxy(NAME) {}
  static RedeemProxy* instances();
  static void Describe(Type<RedeemProxy>& type);

  void OnRegister() override;

 private:
  void lotteryListRes(const pb::lotterylistRes* reply);
  void DrawResultRes(const pb::lotterydrawRes* reply);
  void ContactInfoRes(const pb::lotteryContactinfoRes* reply);
};

class RedeemCommand : public Command {
 public:
  void Execute(const Notification& notification) override;
};

}  // namespace hall

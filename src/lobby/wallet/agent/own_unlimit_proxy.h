// The agent system's requests: the agent tree, commission cash-outs and their records, a child's commission
// share, and becoming an agent. The agent window registers the proxy while shown.
#pragma once

#include "net/awaited.h"
#include "net/net_proxy.h"

namespace hall {

namespace pb {
class SAUnlimitePlayerList;  // protocol/lobby/agent.pb.h
class SAUnlimitePlayerBind;
class SAUnlimitePlayerTrade;
class SAUnlimitePlayerReward;
class SQUnlimitePlayerReward;
class SARequestPay;  // protocol/lobby/cash_out.pb.h
class SQRequestPay;
class SAGetExchangeData;
class TradeBaseInfoReq;
}  // namespace pb

namespace AgentNoti {
inline constexpr char UNLIMITE_PLAYERLIST_RES[] = "UNLIMITE_PLAYERLIST_RES";
inline constexpr char UNLIMITE_EXCHAGERESULT_RES[] = "UNLIMITE_EXCHAGERESULT_RES";
inline constexpr char UNLIMITE_SETPLAYERAWARD_RES[] = "UNLIMITE_SETPLAYERAWARD_RES";
inline constexpr char UNLIMITE_SETPLAYERAWARD_REQ[] = "UNLIMITE_SETPLAYERAWARD_REQ";
inline constexpr char UNLIMITE_TRADER_RES[] = "UNLIMITE_TRADER_RES";
}  // namespace AgentNoti

class OwnUnlimitProxy : public NetProxy {
 public:
  OwnUnlimitProxy() : NetProxy("OwnUnlimitProxy") {}
  static OwnUnlimitProxy* instances();
  static void Describe(Type<OwnUnlimitProxy>& type);

  void reqGetUnlimiteLis();
  void reqExchangePay(const pb::SQRequestPay& request);
  void reqSetPlayerAward(const pb::SQUnlimitePlayerReward& request);
  void reqUnlimitTrader();
  void reqGetExchageList();
  void ReqExchangeBaseInfo(const pb::TradeBaseInfoReq& request);

  void OnRegister() override;

 private:
  void resGetExchageList(const pb::SAGetExchangeData* reply);
  void resGetUnlimiteList(const pb::SAUnlimitePlayerList* reply);
  void resExchangePay(const pb::SARequestPay& reply);
  void reSetPlayerAward(const pb::SAUnlimitePlayerReward& reply);
  void resUnlimitTrader(const pb::SAUnlimitePlayerTrade& reply);
  void resUnlimitBind(const pb::SAUnlimitePlayerBind& reply) {}

  Awaited<> pays_, awards_;
};

}  // namespace hall

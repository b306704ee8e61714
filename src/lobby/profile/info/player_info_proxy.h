// The requests of the player-information window and their replies. The window registers the proxy while it is
// shown; the replies are handed on as notifications to the facade and nothing is kept.
#pragma once

#include <cstdint>

#include "engine/base/fwd.h"
#include "net/awaited.h"
#include "net/net_proxy.h"

namespace hall {

namespace pb {
class AchievementDataReq;
class AchievementDataRes;
class BJL_RoomCheckReq;
class BJL_RoomCheckRes;
class BuyHeadWithChipsReq;
class BuyHeadWithChipsRes;
class ChangeAchievementReq;
class ChangeAchievementRes;
class ChipsTradeReq;
class ChipsTradeRes;
class FightInfoReq;
class FightInfoRes;
class ModifyUserDataReq;
class ModifyUserDataRes;
class SAChangeNamePrice;
class SASetbankPassword;
class SQChangeNamePrice;
class SQSetbankPassword;
class TradeBaseInfoReq;
class TradeBaseInfoRes;
}  // namespace pb

namespace PlayerInfoNoti {
// With the request.
inline constexpr char modifyUserData_req[] = "modifyUserData_req";
inline constexpr char userFightData_req[] = "userFightData_req";
inline constexpr char FRIEND_REQUSET_BUYHEAD[] = "FRIEND_REQUSET_BUYHEAD";
inline constexpr char BJL_AIDATA_REQ[] = "BJL_AIDATA_REQ";
inline constexpr char userAchievementData_req[] = "userAchievementData_req";
inline constexpr char MSGID_CHANGEACHIEVEMENT_REQ[] = "MSGID_CHANGEACHIEVEMENT_REQ";
inline constexpr char TRADE_BASEINFO_REQ[] = "TRADE_BASEINFO_REQ";
inline constexpr char TRADE_TRADECHIPS_REQ[] = "TRADE_TRADECHIPS_REQ";
inline constexpr char MSGID_CHANGENAMEPRICE_REQ[] = "MSGID_CHANGENAMEPRICE_REQ";
// With the reply, or without a body when it failed.
inline constexpr char userFightData_res[] = "userFightData_res";
inline constexpr char FRIEND_RECIEVE_BUYHEAD[] = "FRIEND_RECIEVE_BUYHEAD";
inline constexpr char userAchievementData_res[] = "userAchievementData_res";
inline constexpr char MSGID_CHANGEACHIEVEMENT_RES[] = "MSGID_CHANGEACHIEVEMENT_RES";
// With the reply, only on success.
inline constexpr char TRADE_BASEINFO_RES[] = "TRADE_BASEINFO_RES";
inline constexpr char TRADE_TRADECHIPS_RES[] = "TRADE_TRADECHIPS_RES";
inline constexpr char BJL_AIDATA_RES[] = "BJL_AIDATA_RES";
// Always with the reply, which carries no result.
inline constexpr char MSGID_CHANGENAMEPRICE_RES[] = "MSGID_CHANGENAMEPRICE_RES";
// The safe-box password has been changed.
inline constexpr char MODITY_PLAYER_PW_SUCCESS[] = "MODITY_PLAYER_PW_SUCCESS";
}  // namespace PlayerInfoNoti

class PlayerInfoProxy : public NetProxy {
 public:
  static constexpr char NAME[] = "PlayerInfoProxy";

  PlayerInfoProxy() : NetProxy(NAME) {}
  // The registered one; null while no window that asks through it is shown.
  static PlayerInfoProxy* instances();
  static void Describe(Type<PlayerInfoProxy>& type);

  void sendModifyData(const pb::ModifyUserDataReq& request);
  void sendGetFightData(const pb::FightInfoReq& request);
  void sendBuyHeadReq(const pb::BuyHeadWithChipsReq& request);
  void reqAiData(const pb::BJL_RoomCheckReq& request);
  void reqAchievementData(const pb::AchievementDataReq& request);
  // Also to the game's server while a game is on, which shows the title at the table.
  void changeAchievementReq(const pb::ChangeAchievementReq& request);
  void ReqTradeBaseInfo(const pb::TradeBaseInfoReq& request);
  void ReqTradeChipsInfo(const pb::ChipsTradeReq& request);
  void ReqChangenamePrice(const pb::SQChangeNamePrice& request);
  // Sent as it comes: with the old password from the profile, with a code from the password recovery.
  void ReqModifyBPW(const pb::SQSetbankPassword& request);

  void OnRegister() override;
  // A change of the player's data is answered to this proxy and to the main page's, whichever sent it: each
  // counts it, and takes only as many answers as were asked for.
  void AwaitModify() { modifies_.Sent(); }

 private:
  bool returnFightData(const pb::FightInfoRes& reply);
  bool returnBuyHead(const pb::BuyHeadWithChipsRes& reply);
  bool returnModifyData(const pb::ModifyUserDataRes& reply);
  bool returnAchievementData(const pb::AchievementDataRes& reply);
  bool changeAchievementRes(const pb::ChangeAchievementRes& reply);
  bool RecieveTradeBseInfo(const pb::TradeBaseInfoRes& reply);
  bool RecieveTradeResult(const pb::ChipsTradeRes& reply);
  bool RecieveChangenamePrice(const pb::SAChangeNamePrice& reply);
  bool ResModifyBankPW(const pb::SASetbankPassword& reply);
  bool AIDataRes(const pb::BJL_RoomCheckRes& reply);

  Awaited<> modifies_, buys_, passwords_;
};

// Hands the nine request notifications to the registered proxy; a body of another class is not sent.
class PlayerInfoCommand : public Command {
 public:
  static void RegisterNames();
  void Execute(const Notification& notification) override;
};

// A player's fishing record, for scripts.
struct PlayerFightData {
  int32_t maxWeight = 0;
  int32_t totalEatPlayerCount = 0;
  int32_t totalEatCount = 0;
  int32_t totalChampion = 0;
  int32_t totalGameCount = 0;

  static void Describe(Type<PlayerFightData>& type);
};

}  // namespace hall

// The lobby's message hub: the requests that any window or game may send to the gate, and the handlers of the
// replies and pushes that concern the whole client. Its handlers are registered from the end of a sign-in to
// the next return to start-up. They fill the stores of lobby/data/, open popups, and post notifications
// (lobby/data/publish.h). A request sent while the gate is down waits for the reconnection.
//
// Each family of messages has a source file of its own in hub/; replies that are only passed on are rows of
// the table in hub/routes.cpp.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/fwd.h"
#include "engine/base/ref.h"
#include "lobby/signin/hub/messages.h"
#include "net/awaited.h"

namespace hall {

struct Packet;

class PublicProxy : public Tracked {
 public:
  template <class Message>
  using Shared = std::shared_ptr<const Message>;

  static PublicProxy& Ins();
  static void Describe(Type<PublicProxy>& type);
  PublicProxy();
  ~PublicProxy() override;

  void registerProxy();
  void removeProxy();
  // At a sign-out: what the account's requests waited for is not the next account's.
  void ForgetAccount();

  // Connections; none waits for the outcome.
  void ConnectLogic();
  void DisconnectLogic();
  void ConnectGame();
  void DisconnectGame();
  void ReConnectLoginReq();
  void GatePingReq(const pb::FLCSPing& ping);

  // The player. Ask for the short data after anything that may have changed a balance.
  void sendShortDataReq();
  // The same, for a refresh that the player did not ask for (a watch, a reconnection, a return to the lobby):
  // a refusal says nothing to him, and the figures are asked for again a little later.
  void RefreshQuietly();
  void sendGetBaseData(const pb::CGameUserBaseDataReq& request);
  void sendGetBaseData(int userId);
  void sendMiniRankReq(const pb::MinRankInfoReq& request);

  // Purchases.
  void RequestItemList();
  // Verifies the stored receipt instead, while there is one.
  void rechargeReq(const pb::RechargeReq& request);
  // Sends the stored receipt, if there is one, again and again until it is answered.
  void rechargeVerReq();
  // After a reconnection, as at a lobby entry: a verification lost with the connection waits for no other
  // entry.
  void VerifyKeptReceipt();
  void rechargePingReq(const pb::SQPayPing& request);
  void sendPayInfoReq(const pb::UserPayInfoReq& request);
  void ResetPigData(const pb::PigBankDataReq& request);
  void SQGetChipPigReq(const pb::SQGetChipPig& request);
  void RechargeRebateReq();
  void RechargeRebateReceiveReq();
  void SendRechargeCustomerServiceData();
  void GetRechargeCustomerServiceC2S(const pb::RechargeCustomerServiceC2S& request);

  // The lucky wheel.
  void GetFreeMsg();
  void SendRotateStartMsg(const pb::TurnTableCTS& request);

  // Rewards.
  void RequestFreeInfo();
  void GetFreeChipsReq();
  void GiveChipsReq();
  void VipExtraChipsReq();
  void SendTaskCompleteReq(int taskid);
  void GetPopularizeReq();
  void GetRewardDrawReq();
  void SendInviteBonusReq();

  // Friends and chat.
  void AddFriendReq(const pb::SQAccpetAddFriend& request);
  void DeleteFriendReq(const pb::FriendDeleteReq& request);
  void SendFreeChipsToFriendReq(const pb::FriendSendChipsReq& request);
  void SendGetFriendChipsReq(const pb::GetFriendsChipsReq& request);
  void GetHistroyWorldChatReq();
  void SearchUserReq(const std::string& value);
  void GetGifReq(const pb::GiveGiftC2S& request);

  // The notice board, and the mark that one of its pages was read.
  void GetActivetyAndNoticeC2S(const pb::ActivityAndNoticeConfigC2S& request);
  void ActivityAndNoticeMsg(const pb::ActivityAndNoticeReadC2S& request);

  // The account.
  void SendBindReq(const std::string& loginType, const std::string& loginId);
  void BindPhone(const pb::SQBindPhone& request);
  void ReqModifyAPW(const pb::SQModifyPassword& request);
  void redeemCodeReq(const pb::SQRedeemCode& request);
  void PlayerInfoReq(const pb::PlayerInfoC2S& request);

  // The shop and the bag.
  void GetShopReq();
  void GetMyPropertyReq();
  void UsePropertyReq(int giftId);

  // Handlers that the offline simulators and the main page also feed, with replies of their own making.
  void RequestDataRes(const pb::PigBankDataRes* reply);
  void GetChipRes(const pb::SAGetChipPig* reply);
  void RotatePlateMsgRes(const pb::TurnTableSTC& reply);
  void GetFreeMsgRes(const pb::TurnTableGetFreeSTC& reply);
  void GetRewardRecordHandler(const pb::PushRecordSTC& push);

  // The notice board's two halves.
  std::vector<pb::ActivityAndNoticeConfig> activityList;
  std::vector<pb::ActivityAndNoticeConfig> noticeList;
  // By address.
  std::map<std::string, pb::WebViewChatTip> webViewChatData;
  // Only scripts fill these.
  std::vector<pb::CustomerServiceData> customerServiceData;
  std::vector<pb::CustomerServiceData> wechatServiceData;

  // The lucky wheel: everybody's wins, the big wins and the player's own, twenty of each at most. They are
  // newest first after a refill; a push turns the list that it adds to oldest first.
  std::vector<pb::AllUserRecord> noticRewardData;
  std::vector<pb::UserRecord> bigRewardData;
  std::vector<pb::UserRecord> ownRewardData;
  // By the wheel's type.
  std::map<int, pb::TurnTableConifgMap> turntableConfigs;

  // Until the first pay information after a sign-in.
  bool isFirstJoinHall = true;
  // Until the login window has gone for the first time.
  bool isFirstOpenApp = true;

 private:
  struct Route;
  static std::vector<Route> Routes();
  void Relay(const Packet& packet);

  // hub/session.cpp
  void ReconnectRes(const pb::CSMsgBody* reply);
  void returnDataLoad(const pb::CSMsgBody* reply);
  void GatePingRes(const pb::FLCSPing& answer);
  void returnUserData(const pb::CSMsgBody* reply);
  void ShortDataRes(Shared<pb::CGameShortDataRes> reply);
  void returnMiniRankInfo(Shared<pb::MinRankInfoRes> reply);
  void SlotsJackPot(const pb::SlotsJackPotRes& push);

  // hub/purchases.cpp
  void returnUserPayInfo(const pb::UserPayInfoRes& reply);
  void rechargeRes(const pb::RechargeRes& reply);
  void rechargeVerRes(const pb::RechargeVerRes* reply);
  void rechargePingRes(const pb::SAPayPing& reply);
  void wechatOrderRes(const pb::WeixinRechargeRes& reply);
  void zfbOrderRes(const pb::ZhifubaoRechargeRes& reply);
  void PigBankState(const pb::PigglyBankStateRes& push);
  void RechargeRebateReceiveHandler(const pb::RechargeRebateReceive& reply);

  // hub/rewards.cpp
  void RecieveFreeChipsInfo(const pb::FreeChipsInfoRes& reply);
  void RecieveFreeChipsGet(const pb::GetFreeChipsRes& reply);
  void VipGiveChipsRes(const pb::ResVipGiveChips& reply);
  void VIPextraChipsRes(const pb::VipExtraRewardsRes& push);
  void GetVipExtraChipsRes(const pb::GetVipExtraRewardsRes& reply);
  void ContinusLoginRes(const pb::ContinuesLoginRes& push);
  void AchievementDoneRes(const pb::AchievementDoneRes& push);
  void PopularizeRewardDrawHandler(const pb::RewardDrawS2C& reply);

  // hub/social.cpp
  void RecieveNotifyAccpetAddFriend(const pb::SANotifyAccpetAddFriend& reply);
  void deleteFriendRes(const pb::FriendDeleteRes* reply);
  void SendFreeChipsToFriendRes(const pb::FriendSendChipsRes& reply);
  void RecieveFriendsChipsRes(const pb::GetFriendsChipsRes& reply);
  void RecieveTradeChipsRes(const pb::ReceiveTradeChips& push);
  void RecieveChatWorldRes(const pb::SQChatWorld& line);
  void GetHistroyWorldChatHandler(const pb::HistoryChatS2C& reply);
  void returnChatMessage(const pb::BJL_MessageRes& push);
  void WebViewChatTipHandler(const pb::WebViewChatTipS2C& push);

  // hub/notices.cpp
  void MarqueeRes(const pb::CSBroadcastRes* push);
  void TopSmallMarqueeRes(const pb::TopSmallMarqueeRes& push);
  void BottomSmallMarqueeRes(const pb::BottomSmallMarqueeRes& push);
  void RecieveActivityAndNotice(const pb::ActivityAndNoticeConfigS2C& reply);
  void RedPointRes(const pb::MainPageRedPoint& push);

  // hub/account.cpp
  void BindPhoneRes(const pb::SABindPhone& reply);
  void RecieveModifyAPW(const pb::SAModifyPassword& reply);
  void redeemCodeRes(const pb::SARedeemCode& reply);
  void RecievePlayerModifyData(const pb::PlayerInfoModifyS2C& reply);
  void KickOutPlayer();
  void KickOutPlayerToLobby();
  void ServerAutoKickHandler();
  void UpperOrLoperChipsHandler(const pb::UpperOrLoperChipsS2C& push);
  void MyPropertyHandler(Shared<pb::MyPropertyS2C> reply);
  void UsePropertyHandler(const pb::UsePropertyS2C& reply);

  bool bindingFacebook_ = false;  // The binding that awaits its answer is Facebook's.
  // The receipt's verification, one verdict for all its sendings, and the wait of the waiting screen that it
  // keeps up for its verdict.
  Awaited<> verification_;
  unsigned verificationWait_ = 0;
  // The short data asked for, oldest first, each with whether it was asked for quietly; and the quiet asks
  // made again in a row after refusals.
  Awaited<std::monostate, bool> shortData_;
  int quietRetries_ = 0;
  void RefreshQuietlyAgain(int player);
  // The order of a refused verification whose notice has not been read.
  std::optional<std::string> refusedOrder_;
  void OfferServiceMail(const std::string& order);
  void OfferServiceMailAgain();
  void StopWaitingButVerification() const;
};

}  // namespace hall

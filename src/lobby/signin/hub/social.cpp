// Friends, received transfers, and the world's and the tables' chat.
#include "core/base/app_facade.h"
#include "core/base/global_variable.h"
#include "engine/scene/world.h"
#include "lobby/data/casino_chat_util.h"
#include "lobby/data/friend_util.h"
#include "lobby/data/hall_data.h"
#include "lobby/data/publish.h"
#include "lobby/data/recieve_trade_chips_util.h"
#include "lobby/data/red_point_util.h"
#include "lobby/signin/hub/requests.h"
#include "lobby/signin/prompts.h"
#include "lobby/signin/public_proxy.h"
#include "protocol/lobby/chat.pb.h"
#include "protocol/lobby/friend.pb.h"
#include "protocol/lobby/player.pb.h"
#include "protocol/lobby/recharge.pb.h"
#include "protocol/lobby/shop.pb.h"
#include "protocol/lobby/trade.pb.h"
#include "protocol/result_code.h"
#include "ui/language/lan_util.h"
#include "ui/windows/ui_manager.h"

namespace hall {
namespace {

using namespace hub;

constexpr int kFriendAccepted = 0;
constexpr int kWorldLine = 1;
constexpr int kTextMessage = 1;
constexpr int kThrownEmote = 3;

constexpr int kFriendAdded = 2171;
constexpr int kFriendDeleted = 2173;
constexpr int kFriendNotDeleted = 2174;
constexpr int kChipsSent = 2180;
constexpr int kErrorNumberText = 902014;

void LightChatDot() {
  RedPointUtil::Ins().chatPoint = RedPointUtil::kLit;
  RedPointUtil::Announce();
}

void ToastErrorCode(int code) { ShowToast(LanUtil::getValue(kErrorNumberText, code)); }

}  // namespace

void PublicProxy::AddFriendReq(const pb::SQAccpetAddFriend& request) {
  Send(MsgID::MSGID_ADD_FRIEND_ACCPET, request);
}

// Both somebody's application and the answer to the player's own.
void PublicProxy::RecieveNotifyAccpetAddFriend(const pb::SANotifyAccpetAddFriend& reply) {
  if (reply.has_applyusrdata()) {
    FriendUtil::AddApplication(reply.applyusrdata());
    return RedPointUtil::Announce();
  }
  if (!CheckResult(reply.ret(), kFriendAccepted)) return;
  prompts::Toast(kFriendAdded);
  facade().SendNotification("FRIEND_ADDFRIEND_RES", reply);
}

void PublicProxy::DeleteFriendReq(const pb::FriendDeleteReq& request) {
  Send(MsgID::MSGID_DELETEFRIEND_REQ, request);
}

void PublicProxy::deleteFriendRes(const pb::FriendDeleteRes* reply) {
  if (reply && reply->iresultid() == kResultSuccess) {
    prompts::Toast(kFriendDeleted);
    return facade().SendNotification("FRIEND_DELETEFRIEND_RES", reply);
  }
  prompts::Toast(kFriendNotDeleted);
  if (reply) ToastErrorCode(reply->iresultid());
}

void PublicProxy::SendFreeChipsToFriendReq(const pb::FriendSendChipsReq& request) {
  Send(MsgID::MSGID_FRIEND_SENDCHIPS_REQ, request);
}

void PublicProxy::SendFreeChipsToFriendRes(const pb::FriendSendChipsRes& reply) {
  if (reply.iresultid() != kResultSuccess) return ToastErrorCode(reply.iresultid());
  prompts::Toast(kChipsSent);
  facade().SendNotification("FRIEND_SENDCHIPS_RES", reply);
}

void PublicProxy::SendGetFriendChipsReq(const pb::GetFriendsChipsReq& request) {
  Send(MsgID::MSGID_FRIEND_RECIEVECHIPS_REQ, request);
}

void PublicProxy::RecieveFriendsChipsRes(const pb::GetFriendsChipsRes& reply) {
  if (reply.iresultid() != kResultSuccess) return ToastErrorCode(reply.iresultid());
  facade().SendNotification("FRIEND_GETFRIENDSCHIPS_RES", reply);
}

void PublicProxy::RecieveTradeChipsRes(const pb::ReceiveTradeChips& push) {
  Log::Info("转账金额：{}", push.itradechips() / static_cast<int64_t>(GlobalVariable::ChipsScale));
  RecieveTradeChipsUtil::SetInfo(push.szfriendnickname(), push.itradechips());
}

void PublicProxy::SearchUserReq(const std::string& value) {
  pb::SearchUserC2S request;
  request.set_search(value);
  Send(MsgID::MSGID_SEARCH_USER, request);
}

void PublicProxy::GetGifReq(const pb::GiveGiftC2S& request) { Send(MsgID::MSGID_GIVE_GIFT, request); }

void PublicProxy::RecieveChatWorldRes(const pb::SQChatWorld& line) {
  if (The<World>().Find("ChatWorldWindow")) LightChatDot();
  HallData& data = HallData::Ins();
  (line.type() == kWorldLine ? data.chatWorldList : data.chatRoomList).push_back(line);
  // Speaking may have cost chips.
  if (data.UserBaseData && line.szplayername() == data.UserBaseData->szusername()) sendShortDataReq();
  Publish(HubNoti::recieveChatWorldRes);
}

void PublicProxy::GetHistroyWorldChatReq() { Send(MsgID::MSGID_GET_HISTORY_CHAT, pb::HistoryChatC2S()); }

void PublicProxy::GetHistroyWorldChatHandler(const pb::HistoryChatS2C& reply) {
  if (reply.hislist().empty()) return;
  LightChatDot();
  auto& lines = HallData::Ins().chatWorldList;
  lines.insert(lines.end(), reply.hislist().begin(), reply.hislist().end());
  // The main page's preview and an open world chat show the lines that came before the player.
  Publish(HubNoti::recieveChatWorldRes);
}

void PublicProxy::returnChatMessage(const pb::BJL_MessageRes& push) {
  if (!CheckResult(push.iresultid())) return;
  if (push.imsgformat() == kTextMessage) {
    facade().SendNotification(HubNoti::sendMessageRes, push);
    CasinoChatUtil::addChatData(ChatWordItemData::Phrase(push.szplayername(), push.szmsg()));
  } else {
    UIManager::Ins().ShowNoLimitPopUp("EmotionFly", push);
    if (push.imsgformat() == kThrownEmote) return sendShortDataReq();
    CasinoChatUtil::addChatData(ChatWordItemData::Emote(push.szplayername(), push.szmsg()));
  }
  facade().SendNotification(HubNoti::chatMsg);
}

void PublicProxy::WebViewChatTipHandler(const pb::WebViewChatTipS2C& push) {
  for (const pb::WebViewChatTip& tip : push.tipurlsdata()) webViewChatData[tip.url()] = tip;
  facade().SendNotification("RefreshWebViewChat");
}

}  // namespace hall

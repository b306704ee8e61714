// Bindings, passwords, gift codes and the bag, and the servers' ways of putting the player out.
#include <utility>

#include "core/base/app_facade.h"
#include "lobby/data/publish.h"
#include "lobby/data/return_to_login.h"
#include "lobby/data/window_params.h"
#include "lobby/signin/hub/requests.h"
#include "lobby/signin/login.h"
#include "lobby/signin/my_upper_or_lpwer_chips.h"
#include "lobby/signin/prompts.h"
#include "lobby/signin/public_proxy.h"
#include "protocol/lobby/bank.pb.h"
#include "protocol/lobby/profile.pb.h"
#include "protocol/lobby/shop.pb.h"
#include "protocol/lobby/signin.pb.h"
#include "protocol/result_code.h"
#include "ui/windows/ui_manager.h"

namespace hall {
namespace {

using namespace hub;

// Sends the player's account requests to the gate and turns the answers into toasts, stored
// account values and notifications. Sending and answering are separate steps, and the flag
// bindingFacebook_ carries what BindPhone knew over to BindPhoneRes. Chips are not credited here:
// a binding shows its award and then asks the server for fresh figures. The bag works the same
// way, since a used item leads to a new request for the whole bag, whose reply replaces the stored
// one.
constexpr int kNicknameTag = 1;

constexpr int kPhoneOverused = 2282;
constexpr int kBindingFailed = 2290;
constexpr int kRedeemed = 2313;
constexpr int kUnknownGiftCode = 2338;
constexpr int kGiftCodeUsed = 2339;
constexpr int kTooRichForGift = 2342;
constexpr int kGiftLimitReached = 2343;
constexpr int kPhoneBound = 902010;
constexpr int kWrongCode = 902011;
constexpr int kItemUsed = 902023;
constexpr int kItemNotUsed = 902024;

}  // namespace

// The answer has no method of its own: the relay table posts it to the facade as recieveBindRes,
// with an empty body if it cannot be read.
void PublicProxy::SendBindReq(const std::string& loginType, const std::string& loginId) {
  pb::SQBind request;
  request.set_szlogintype(loginType);
  request.set_szloginid(loginId);
  Send(MsgID::MSGID_BIND_REQ, request);
}

void PublicProxy::BindPhone(const pb::SQBindPhone& request) {
  // BindPhoneRes takes the Facebook case from this flag and not from the reply, so it is set
  // before the request goes out.
  bindingFacebook_ = !request.facebookid().empty();
  Send(MsgID::MSGID_BIND_PHONE, request);
}

void PublicProxy::BindPhoneRes(const pb::SABindPhone& reply) {
  // Reading the flag also clears it, after a refusal as after a success.
  const bool facebook = std::exchange(bindingFacebook_, false);
  if (reply.ret() == pb::SUCCESS_GENERAL) {
    if (facebook) AccountUtil::SetLoginType(ELoginType::facebook);
    // The award is only shown; the balance comes with the figures asked for next, which are
    // fetched even when the award is 0.
    if (reply.chipawardnum() > 0) ShowChipReward(reply.chipawardnum());
    sendShortDataReq();
    return Log::Info("刷新界面");
  }
  prompts::ToastFor(reply.ret(), {{pb::ERR_PHONE_USED_TOO_MUCH, kPhoneOverused},
                                  {pb::FAILURE_GENERAL, kBindingFailed},
                                  {pb::ERR_PHONENUMBER, prompts::kUnknownPhone},
                                  {pb::RESULT_PHONE_EXISTS, kPhoneBound},
                                  {pb::RESULT_CHECK_CODE_FALSE, kWrongCode}});
}

void PublicProxy::ReqModifyAPW(const pb::SQModifyPassword& request) {
  Send(MsgID::MSGID_MODIFY_PASSWORD, request);
}

void PublicProxy::RecieveModifyAPW(const pb::SAModifyPassword& reply) {
  Log::Info("SAModifyPassword:{}", pb::SYSTEMRESULT_Name(reply.ret()));
  ShowPasswordChange(reply);
}

void PublicProxy::redeemCodeReq(const pb::SQRedeemCode& request) { Send(MsgID::MSGID_REDEEM_CODE, request); }

void PublicProxy::redeemCodeRes(const pb::SARedeemCode& reply) {
  prompts::ToastFor(reply.iret(), {{pb::SUCCESS_GENERAL, kRedeemed},
                                   {pb::ERR_REDEEM_FAIL_CODE, kUnknownGiftCode},
                                   {pb::ERR_REDEEM_FAIL_GOT, kGiftCodeUsed},
                                   {pb::ERR_ACTIONCODE_CHIPS_HIGH, kTooRichForGift},
                                   {pb::ERR_ACTIONCODE_DAY_LIMIT, kGiftLimitReached}});
  // After a refusal the window stays open, so that the player can enter another code.
  if (reply.iret() == kResultSuccess) UIManager::Ins().Hide("RedeemCode", true);
}

void PublicProxy::PlayerInfoReq(const pb::PlayerInfoC2S& request) {
  Send(MsgID::MSGID_PLAYER_INFO_DATA, request);
}

void PublicProxy::RecievePlayerModifyData(const pb::PlayerInfoModifyS2C& reply) {
  if (reply.issuccess() != pb::SUCCESS_GENERAL) return prompts::Toast(pb::FAILURE_GENERAL);
  // Only a new nickname is kept locally, and before Publish, so that listeners already find it.
  // For other tags the content just travels on in the reply.
  if (reply.tag() == kNicknameTag) AccountUtil::SetNickName(reply.content());
  prompts::Toast(pb::SUCCESS_GENERAL);
  Publish("GET_PLAYER_MODIFY_INFO", reply);
}

void PublicProxy::GetShopReq() { Send(MsgID::MSGID_SHOP_REQ, pb::ShopC2S()); }

void PublicProxy::GetMyPropertyReq() { Send(MsgID::MSGID_MY_PROPERTY_REQ, pb::MyPropertyC2S()); }

void PublicProxy::MyPropertyHandler(Shared<pb::MyPropertyS2C> reply) {
  // A null reply replaces the stored bag too, but without a notification, so UPDATE_MY_PROPERTY
  // goes out only when there is a bag to read.
  AccountUtil::Ins().ownProperty = reply;
  if (reply) facade().SendNotification("UPDATE_MY_PROPERTY");
}

void PublicProxy::UsePropertyReq(int giftId) {
  pb::UsePropertyC2S request;
  request.set_giftid(giftId);
  Send(MsgID::MSGID_USE_PROPERTY, request);
}

void PublicProxy::UsePropertyHandler(const pb::UsePropertyS2C& reply) {
  if (reply.iret() != kResultSuccess) return prompts::Toast(kItemNotUsed);
  prompts::Toast(kItemUsed);
  // The stored bag is not counted down here; MyPropertyHandler takes what is left from the
  // server's new list.
  GetMyPropertyReq();
}

// The gate's kick goes straight to the login, while the two below come from the game server and
// leave the move to whoever hears their notifications.
void PublicProxy::KickOutPlayer() { ReturnToLogin(); }

void PublicProxy::KickOutPlayerToLobby() {
  Log::Error("踢人到大厅");
  facade().SendNotification(HubNoti::KICKOUTPLAYER_TO_LOBBY);
}

void PublicProxy::ServerAutoKickHandler() { facade().SendNotification(HubNoti::SERVERAUTOKICK); }

void PublicProxy::UpperOrLoperChipsHandler(const pb::UpperOrLoperChipsS2C& push) {
  UIManager::Ins().Show(MyUpperOrLpwerChips::kKey, push.number());
}

}  // namespace hall

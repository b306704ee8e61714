/*
 * Passes platform requests on: identity, addresses, the clipboard and quitting go to the device,
 * while logins, sharing, mail, rating and payment go to the native bridge. A static call on
 * SdkCommon finds the one UnifSDK that it owns and ends in a virtual method here. The two WeChat
 * shares also emit a lobby task.
 */
#include "core/services/sdk_common.h"

#include "core/base/global_variable.h"
#include "core/base/lobby_hooks.h"
#include "engine/base/registry.h"
#include "engine/platform/device.h"
#include "engine/platform/native_bridge.h"

namespace hall {
namespace {

constexpr int kShareWithFriendTask = 1014;
constexpr int kShareOnTimeLineTask = 1015;

NativeBridge& Native() { return The<NativeBridge>(); }

}  // namespace

std::unique_ptr<UnifSDK> UnifSDK::Build() { return std::make_unique<AndroidSdk>(); }

std::string UnifSDK::GetDeviceId() { return The<Device>().UniqueId(); }

void UnifSDK::GotoMarket() {
  if (!globals().AppID.empty()) OpenUrl(globals().AppID);
}

void UnifSDK::OpenUrl(const std::string& url) { The<Device>().OpenAddress(url); }

void UnifSDK::SendEmail(const std::string& subject, const std::string& body, const std::string& to) {
  Native().SendEmail(subject, body, to);
}

void UnifSDK::RateGame(const std::string& appid) { Native().RateGame(appid); }
void UnifSDK::CopyContent(const std::string& content) { The<Device>().SetClipboard(content); }
// Only raises a flag and returns, so the code after a call still runs.
void UnifSDK::Quit() { The<Device>().quitRequested = true; }

void UnifSDK::LoginWeChat() { Native().LoginWeChat(); }
void UnifSDK::LoginFacebook() { Native().LoginFacebook(); }
void UnifSDK::LoginLine() { Native().LoginLine(); }

void UnifSDK::Share(const std::string& imagePath, bool isSession) {
  Native().WeChatShare(imagePath, isSession ? ShareAudience::Session : ShareAudience::TimeLine);
}

void UnifSDK::initPay() { Native().InitPay(); }
bool UnifSDK::isCanPay() { return Native().CanPay(); }
void UnifSDK::Pay(const std::string& itemID, const std::string& orderNumber) {
  Native().Pay(itemID, orderNumber);
}

void UnifSDK::WechatPay(const std::string& appId, const std::string& partnerId, const std::string& prepayId,
                        const std::string& nonceStr, const std::string& sign, const std::string& timeStamp) {
  // The strings fill the bridge's request by position. All six have the same type, so a swapped
  // pair would still compile.
  Native().WeChatPay({appId, partnerId, prepayId, nonceStr, sign, timeStamp});
}

void UnifSDK::PopPurchaseOption(const std::string& appstoreInfo, const std::string& wechatInfo) {
  Native().PopPurchaseOption(appstoreInfo, wechatInfo);
}

void UnifSDK::UpLoadPaymentToAppsflyer(const std::string& orderid, int type, int value) {
  Native().ReportPayment(orderid, type, value);
}

// The pointer is filled when SdkCommon is constructed and is not replaced afterwards, so it is
// followed without a null check.
UnifSDK& SdkCommon::sdk() { return *The<SdkCommon>().sdk_; }

void SdkCommon::WeChatShareTimeLine(Text imageURL) {
  // The task goes out before the share is requested, so it does not depend on how the share ends.
  lobbyHooks().taskCompleted.Emit(kShareOnTimeLineTask);
  sdk().WeChatShareTimeLine(imageURL);
}

void SdkCommon::WeChatShareSession(Text imageURL) {
  lobbyHooks().taskCompleted.Emit(kShareWithFriendTask);
  sdk().WeChatShareSession(imageURL);
}

}  // namespace hall

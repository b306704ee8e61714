// The client's one way to the platform's native services. `SdkCallBack` receives the answers.
#pragma once

#include <memory>
#include <string>

namespace hall {

// What any platform can do: the rest goes to the `NativeBridge`, which answers for the services that it
// lacks.
class UnifSDK {
 public:
  // The bridge of this build, which servers know as the Android client.
  static std::unique_ptr<UnifSDK> Build();
  // Build hands out an AndroidSdk as a pointer to this base, and deleting it that way needs a
  // virtual destructor.
  virtual ~UnifSDK() = default;

  virtual std::string GetDeviceId();
  // The number for a platform that does not override this: IosSdk keeps 3, AndroidSdk answers 1.
  virtual int GetPlatformType() { return 3; }
  // Opens the store page, `GlobalVariable::AppID`, when one is known.
  virtual void GotoMarket();
  // GotoMarket opens its page through this method, so an override here changes that too.
  virtual void OpenUrl(const std::string& url);
  virtual void SendEmail(const std::string& subject, const std::string& body, const std::string& to);
  virtual void RateGame(const std::string& appid);
  virtual void CopyContent(const std::string& content);
  virtual void Quit();

  virtual void LoginWeChat();
  virtual void LoginFacebook();
  virtual void LoginLine();
  virtual void WeChatShareTimeLine(const std::string& imageUrl) { Share(imageUrl, false); }
  virtual void WeChatShareSession(const std::string& imageUrl) { Share(imageUrl, true); }
  // Both WeChat shares above end here, so a platform that shares in another way need override only
  // this one. True asks for the session audience, false for the time line.
  virtual void Share(const std::string& imagePath, bool isSession);

  virtual void initPay();
  virtual bool isCanPay();
  virtual void Pay(const std::string& itemID, const std::string& orderNumber);
  virtual void WechatPay(const std::string& appId, const std::string& partnerId, const std::string& prepayId,
                         const std::string& nonceStr, const std::string& sign, const std::string& timeStamp);
  virtual void PopPurchaseOption(const std::string& appstoreInfo, const std::string& wechatInfo);
  virtual void UpLoadPaymentToAppsflyer(const std::string& orderid, int type, int value);
};

class AndroidSdk : public UnifSDK {
 public:
  int GetPlatformType() override { return 1; }
  // Neither virtual nor known to UnifSDK, so it cannot be called through the reference that
  // SdkCommon::sdk() returns.
  bool InitNotificator() { return true; }
};

// Adds nothing to the base. Build does not make one.
class IosSdk : public UnifSDK {};

// A static front, so that callers need not hold an object. Each call looks the shared UnifSDK up
// again and goes through its virtual methods, so a platform's overrides take effect here without a
// change to this class.
class SdkCommon {
 public:
  using Text = const std::string&;

  // The reference is borrowed: the object belongs to SdkCommon and must not be deleted or kept for
  // longer than that lives.
  static UnifSDK& sdk();

  static std::string GetDeviceId() { return sdk().GetDeviceId(); }
  static int GetPlatformType() { return sdk().GetPlatformType(); }
  static void GotoMarket() { sdk().GotoMarket(); }
  static void OpenUrl(Text url) { sdk().OpenUrl(url); }
  static void SendEmail(Text subject, Text body, Text to) { sdk().SendEmail(subject, body, to); }
  static void RateApp(Text appid) { sdk().RateGame(appid); }
  static void CopyContent(Text content) { sdk().CopyContent(content); }
  static void Quit() { sdk().Quit(); }

  static void LoginWeChat() { sdk().LoginWeChat(); }
  static void LoginFacebook() { sdk().LoginFacebook(); }
  static void LoginLine() { sdk().LoginLine(); }
  // Each first reports its sharing task as done.
  static void WeChatShareTimeLine(Text imageURL);
  static void WeChatShareSession(Text imageURL);

  static void initPay() { sdk().initPay(); }
  // Asks the bridge anew each time; no answer is kept here.
  static bool isCanPay() { return sdk().isCanPay(); }
  static void Pay(Text itemID, Text orderNumber) { sdk().Pay(itemID, orderNumber); }
  static void WechatPay(Text appId, Text partnerId, Text prepayId, Text nonceStr, Text sign, Text timeStamp) {
    sdk().WechatPay(appId, partnerId, prepayId, nonceStr, sign, timeStamp);
  }
  static void PopPurchaseOption(Text appstoreInfo, Text wechatInfo) {
    sdk().PopPurchaseOption(appstoreInfo, wechatInfo);
  }
  static void UploadPaymentTOappsflyer(Text orderid, int type, int value) {
    sdk().UpLoadPaymentToAppsflyer(orderid, type, value);
  }

 private:
  // Built together with its SdkCommon, so the platform is settled by UnifSDK::Build before the
  // first call is passed on.
  std::unique_ptr<UnifSDK> sdk_ = UnifSDK::Build();
};

}  // namespace hall

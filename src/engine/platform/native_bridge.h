// The phone's native services: outside sign-in, sharing, payment and the store. One instance, in the
// registry.
//
// This class is the desktop form. It does what a desktop can, and answers the rest the way a phone answers a
// service that it lacks, so that nobody waits for ever. A phone's form, and the sandbox's, derive from it.
#pragma once

#include <string>

#include "engine/base/event.h"
#include "engine/base/ref.h"

namespace hall {

struct WeChatOrder {
  std::string appId;
  std::string partnerId;
  std::string prepayId;
  std::string nonceStr;
  std::string sign;
  std::string timeStamp;
};

enum class ShareAudience { Session, TimeLine };

class NativeBridge : public Tracked {
 public:
  // An answer of the native side, on the main thread and never inside the call that asked: the name of the
  // receiver's operation (such as "WXLoginCallback" or "BuyFail") and its one text argument.
  Event<const std::string&, const std::string&> answered;

  virtual bool HasWeChat() const { return false; }
  virtual void LoginWeChat();
  virtual void LoginFacebook();
  virtual void LoginLine();
  virtual void WeChatShare(const std::string& image, ShareAudience audience);

  virtual void InitPay() {}
  virtual bool CanPay() const { return false; }
  virtual void Pay(const std::string& itemId, const std::string& orderNumber);
  virtual void WeChatPay(const WeChatOrder& order);
  virtual void PopPurchaseOption(const std::string& storeInfo, const std::string& weChatInfo);
  virtual void ReportPayment(const std::string& orderId, int type, int value);

  virtual void SendEmail(const std::string& subject, const std::string& body, const std::string& to);
  virtual void RateGame(const std::string& appId);

  // Answered with "AndroidGetIMEI".
  virtual void RequestImei();

 protected:
  void Answer(std::string operation, std::string argument = {});
};

}  // namespace hall

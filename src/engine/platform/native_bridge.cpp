#include "engine/platform/native_bridge.h"

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/base/registry.h"
#include "engine/platform/background.h"
#include "engine/platform/device.h"
#include "engine/platform/uri.h"

namespace hall {
namespace {

void LogUnavailable(std::string_view service) { Log::Warn("{} is not available on this device", service); }

}  // namespace

void NativeBridge::LoginWeChat() { Answer("NotInstallWeChat"); }
void NativeBridge::LoginFacebook() { LogUnavailable("Facebook sign-in"); }
void NativeBridge::LoginLine() { LogUnavailable("LINE sign-in"); }
void NativeBridge::WeChatShare(const std::string&, ShareAudience) { Answer("NotInstallWeChat"); }

void NativeBridge::Pay(const std::string&, const std::string&) {
  LogUnavailable("Store payment");
  Answer("BuyFail");
}

void NativeBridge::WeChatPay(const WeChatOrder&) { Answer("NotInstallWeChat"); }
void NativeBridge::PopPurchaseOption(const std::string&, const std::string&) {
  LogUnavailable("Store payment");
}
void NativeBridge::ReportPayment(const std::string&, int, int) { LogUnavailable("Payment reporting"); }

void NativeBridge::SendEmail(const std::string& subject, const std::string& body, const std::string& to) {
  The<Device>().OpenAddress(fmt::format("mailto:{}?subject={}&body={}", EscapeUriComponent(to),
                                        EscapeUriComponent(subject), EscapeUriComponent(body)));
}

void NativeBridge::RateGame(const std::string&) { LogUnavailable("Store rating"); }
void NativeBridge::RequestImei() { Answer("AndroidGetIMEI"); }

void NativeBridge::Answer(std::string operation, std::string argument) {
  The<Background>().Post(*this, [this, operation = std::move(operation), argument = std::move(argument)] {
    answered.Emit(operation, argument);
  });
}

}  // namespace hall

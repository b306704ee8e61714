#include "core/flow/sdk_callback.h"

#include "core/base/language.h"
#include "core/base/lobby_hooks.h"
#include "core/base/noti_const.h"
#include "core/services/pending_recharge.h"
#include "engine/base/type.h"
#include "engine/platform/native_bridge.h"
#include "ui/windows/prompts.h"
#include "ui/windows/ui_manager.h"

namespace hall {
namespace {

constexpr int kWeChatMissingText = 2034;

// The native side may call what the receiver's own class declares, and nothing that it inherits.
void ListenToNativeSide(Component& receiver) {
  The<NativeBridge>().answered.Add(receiver,
                                   [&receiver](const std::string& operation, const std::string& text) {
                                     const Value self = receiver;
                                     const Value argument = text;
                                     if (The<Types>().Of(self)->methods.contains(operation))
                                       CallMethod(self, operation, {&argument, 1});
                                   });
}

void ClosePaymentWindow() { UIManager::Ins().Hide(NotiConst::M_RechargePayType, true); }
PendingRecharge Purchase() { return PendingRecharge(lobbyHooks().userId()); }

}  // namespace

void SdkCallBack::OnCreate() {
  if (Instance()) return object().Destroy();  // The first scene has been loaded again.
  The<Ref<SdkCallBack>>() = this;
  object().KeepAcrossScenes();
  ListenToNativeSide(*this);
}

void SdkCallBack::NoticeDeviceToken(const std::string& str) { lobbyHooks().deviceTokenArrived.Emit(str); }

void SdkCallBack::WXLoginCallback(const std::string& args) {
  if (args == "error") return UIManager::Ins().HideWaitting();
  lobbyHooks().weChatCodeArrived.Emit(args);
}

void SdkCallBack::NotInstallWeChat() {
  UIManager::Ins().HideWaitting();
  TellPlayer(language().Text(kWeChatMissingText));
}

void SdkCallBack::ProvideContent(const std::string& s) {
  Purchase().Set(PendingRecharge::Item::Receipt, s);
  ClosePaymentWindow();
  lobbyHooks().receiptStored.Emit();
}

void SdkCallBack::BuyFail() {
  ClosePaymentWindow();
  Purchase().Clear();
}

void SdkCallBack::CuoShouZhiCG() { ClosePaymentWindow(); }

void SdkCallBack::Describe(Type<SdkCallBack>& type) {
  type.Static("Instance", &SdkCallBack::Instance)
      .Method("NoticeDeviceToken", &SdkCallBack::NoticeDeviceToken);
  type.Method("WXLoginCallback", &SdkCallBack::WXLoginCallback);
  type.Method("NotInstallWeChat", &SdkCallBack::NotInstallWeChat);
  // Each store has its own names for the same outcomes.
  for (const char* name : {"ProvideContent", "BuyReceipt_Android"})
    type.Method(name, &SdkCallBack::ProvideContent);
  for (const char* name : {"BuyFail", "BuyCancel", "CuoSBHZQX", "AndroidBuyError", "BuyFail_Android"}) {
    type.Method(name, &SdkCallBack::BuyFail);
  }
  type.Method("CuoShouZhiCG", &SdkCallBack::CuoShouZhiCG).Static("AppstorePay", [] {});
}

void AndroidSdkMgr::OnCreate() {
  The<Ref<AndroidSdkMgr>>() = this;
  ListenToNativeSide(*this);
}

void AndroidSdkMgr::GetAndroidIMEI() {
  Log::Error("asking for the IMEI");
  The<NativeBridge>().RequestImei();
}

void AndroidSdkMgr::AndroidGetIMEI(const std::string& str) { Log::Error("AndroidGetIMEI:{}", str); }

void AndroidSdkMgr::Describe(Type<AndroidSdkMgr>& type) {
  type.Static("Instance", &AndroidSdkMgr::Instance).Method("GetAndroidIMEI", &AndroidSdkMgr::GetAndroidIMEI);
  type.Method("AndroidGetIMEI", &AndroidSdkMgr::AndroidGetIMEI);
}

}  // namespace hall

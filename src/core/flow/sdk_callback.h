// The two receivers of the native side's answers, which name the operation to call and bring one text.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace hall {

// Sign-in, device token and purchase answers. The first scene places it, and it lasts from then on: a
// purchase is answered in the lobby.
class SdkCallBack : public Component {
 public:
  static SdkCallBack* Instance() { return The<Ref<SdkCallBack>>(); }

  void NoticeDeviceToken(const std::string& str);
  // The authorisation code, or "error".
  void WXLoginCallback(const std::string& args);
  void NotInstallWeChat();
  // Stores the receipt of a purchase, and has it verified.
  void ProvideContent(const std::string& s);
  // Forgets the pending purchase.
  void BuyFail();
  void CuoShouZhiCG();

  static void Describe(Type<SdkCallBack>& type);

 protected:
  void OnCreate() override;
};

// The device identifier. It sits on the core object.
class AndroidSdkMgr : public Component {
 public:
  static AndroidSdkMgr* Instance() { return The<Ref<AndroidSdkMgr>>(); }

  void GetAndroidIMEI();
  void AndroidGetIMEI(const std::string& str);

  static void Describe(Type<AndroidSdkMgr>& type);

 protected:
  void OnCreate() override;
};

}  // namespace hall

// The one component that lasts as long as the client. It owns the three connections and the local message
// queue, and reacts when the application goes to the background and comes back.
#pragma once

#include "engine/scene/component.h"
#include "net/connection_managers.h"
#include "net/local_messages.h"

namespace hall {

class CoreManager : public Component {
 public:
  // Made on first use, on an object of its own.
  static CoreManager& Instance();

  Ref<ConnectionManager> mGateConManager;
  Ref<ConnectionManager> mGameConManager;
  Ref<ConnectionManager> mLoginConManager;
  AMessageManager mLocalMessageManager;
  // True while the application is in the background.
  bool mIsPause = false;

  // For trying out lobby windows from a script: each hands a made-up message to the gate's handlers, as if
  // the server had sent it.
  void SendBoradcast();
  void RecieveTradeChipsRes();
  void SendRechargeData();
  void SendSevenInfoRes();
  void SendSevenRotateRes();
  void ShendActiveRes();
  void SendUpperOrLoperChips();

  static void Describe(Type<CoreManager>& type);

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override { mLocalMessageManager.Update(); }
  void OnApplicationPause(bool paused) override;

 private:
  static void GoToBackground();
  static void ComeBack();

  int testCounter_ = 1;
};

}  // namespace hall

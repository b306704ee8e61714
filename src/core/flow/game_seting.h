// Sits on the lasting settings object, "Prefab/Common/GameSetting". It keeps the screen awake, drives the
// timers on every third frame, offers to quit on the back key, and stops the gate's heartbeat when the
// application ends.
#pragma once

#include "engine/scene/component.h"

namespace hall {

class GameSeting : public Component {
 public:
  // The frames that pass between two services.
  static constexpr int FrameCount = 2;

  void Init();

 protected:
  void OnStart() override { Init(); }
  void OnUpdate() override;
  void OnApplicationQuit() override;

 private:
  int frameTimeCount_ = 0;
  bool backPressed_ = false;  // Held until the next service.
};

}  // namespace hall

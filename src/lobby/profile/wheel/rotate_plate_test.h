// An offline stand-in for the wheel's server. While `GlobalVariable.RotatePlateTestCode` is on and a scene
// holds one, the lobby hub asks it instead of the gate.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace hall {

namespace pb {
class TurnTableCTS;  // protocol/lobby/lucky_wheel.pb.h
}

class RotatePlateTest : public Component {
 public:
  // The answers it gives.
  int freeCount = 1;
  int rewardID = 0;
  int rewardType = 1;
  std::string curRewardCount = "0";

  // Null when no scene holds one.
  static RotatePlateTest* Instance();
  static void Describe(Type<RotatePlateTest>& type);

  void SendRotateStartRes(const pb::TurnTableCTS& request);
  void GetFreeRes();

 private:
  void OnCreate() override;
  void OnDestroy() override;
};

}  // namespace hall

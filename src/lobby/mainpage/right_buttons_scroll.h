#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace hall {

class PositionTween;
class Sprite;

// The main page's column of buttons, which one toggle folds away and brings back.
class RightButtonsScroll : public Component {
 public:
  static void Describe(Type<RightButtonsScroll>& type);

  void infoHandle();

 protected:
  void OnStart() override;

 private:
  enum State { kAtHome, kGathered };

  Ref<Sprite> scrollSprite_;
  Ref<Object> scrollBtn_;
  std::vector<Ref<PositionTween>> tweenPostion_;
  std::vector<Vec3> btnPostion_;
  Vec3 targetPositon_{0};
  int currentState_ = kAtHome;
};

}  // namespace hall

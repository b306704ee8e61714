// Two movers that a scene or a script may put on a fish in place of its action.
#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "games/fishing/common/spline/pacing.h"

namespace hall {

enum class CatchFishControllerEvent { NONE, ACTIVE_LAUGH, DEACTIVE_LAUGH };

class FishMover : public Component {
 public:
  void Init(Component* owner);
  void SetAlive(bool alive) { alive_ = alive; }
  void DestroyMove() { destroying_ = true; }
  void OnOwnerDead();

  static void Describe(Type<FishMover>& type);

 protected:
  bool alive() const { return alive_; }

 private:
  Ref<Component> owner_;
  bool alive_ = false;
  bool destroying_ = false;
};

// Travels along a spline. Whoever steps it applies `pos` and `rot`.
class CatchFishMove : public FishMover {
 public:
  using Spline = std::shared_ptr<CatchFishFishMoveInterpolator>;

  void ResetController(Spline spline, float speed, float time, float laughTime);
  // True when `pos` and `rot` are new.
  bool UpdateByMgr(float dt);
  // In steps short enough not to pass over a node.
  void AddElapsedTime(float dt);
  void AddDelta(float dt);
  bool CheckCurrentEvent(bool valid) { return moveEvent.CheckCurrentEvent(nodeID_, currentNode(), valid); }
  // True once after a laugh has ended.
  bool CheckDeactiveLaugh() { return std::exchange(moveEvent.laughDeactive, false); }
  void ResetCtrlEvent() { ctrlEvent = CatchFishControllerEvent::NONE; }

  bool isActiveLaugh() const { return moveEvent.eventType == CatchFishMoveEventType::LAUGH; }
  bool hasMoveEvent() const { return spline_->hasMIEvent; }
  LinearNodeData currentNode() const { return spline_->GetNode(nodeID_); }

  static void Describe(Type<CatchFishMove>& type);

  CatchFishMoveTimeController timeController;
  CatchFishMoveEvent moveEvent;
  CatchFishControllerEvent ctrlEvent = CatchFishControllerEvent::NONE;
  Vec3 pos{0};
  Quat rot{1, 0, 0, 0};

 private:
  void ReadSpline();

  Spline spline_ = std::make_shared<CatchFishFishMoveInterpolator>();
  int nodeID_ = 0;
};

// Darts along its object's own z axis, by a fixed distance each frame.
class CatchFishFishMove : public FishMover {
 public:
  void Init(Component* owner, const Object& targetBound);
  // Picks a point within the box that the object's position and scale describe.
  void SetTargetPos(const Object& bound);

  static void Describe(Type<CatchFishFishMove>& type);

 protected:
  void OnUpdate() override;

 private:
  Vec3 targetPos_{0};
};

}  // namespace hall

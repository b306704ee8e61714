/*
 * Moves fish in two ways: along a sampled spline with events at its nodes, or straight ahead by a
 * fixed distance per frame. On the spline, a frame's time is cut into short steps; each lets a
 * running event use up time first, then advances the time controller and samples the path there
 * for the node and the pace. Position and rotation are read once, after the steps. ResetController
 * sets the path, the events and the pace together before a run.
 */
#include "games/fishing/common/spline/spline_mover.h"

#include <algorithm>

#include "engine/base/random.h"
#include "engine/base/type.h"

namespace hall {
namespace {

// One 45th of a second. UpdateByMgr also uses it to tell whether a frame was a single step.
constexpr float kLongestStep = 0.02222222f;
// A remainder no longer than this is dropped, not carried over to the next frame.
constexpr float kShortestStep = 0.0001f;
// Beyond this, taking a step off the seconds left would barely change them.
constexpr float kLongestCatchUp = 3600;
constexpr Vec3 kDartPerFrame{0, 0, 100};

}  // namespace

void FishMover::Init(Component* owner) {
  owner_ = owner;
  alive_ = true;
  destroying_ = false;
}

// Only sets flags; the component itself is not removed here. A later Init clears them again.
void FishMover::OnOwnerDead() {
  SetAlive(false);
  DestroyMove();
}

void CatchFishMove::ResetController(Spline spline, float speed, float time, float laughTime) {
  // A null spline keeps the present path, so a run can be restarted without passing it again.
  // spline_ starts as an empty path and so is never null.
  if (spline) spline_ = std::move(spline);
  ResetCtrlEvent();
  moveEvent.Reset(laughTime, true);
  timeController.Reset(spline_->sampleMaxDistance, speed, time);
  // Comes last, because it samples the new path at the controller's time, and so gives the first
  // node check its node.
  ReadSpline();
}

void CatchFishMove::ReadSpline() {
  const SplineSampleData sample = spline_->GetPosRotTimeScaling(timeController.time);
  pos = sample.pos;
  rot = sample.rot;
  nodeID_ = sample.nodeID;
}

bool CatchFishMove::UpdateByMgr(float dt) {
  AddElapsedTime(dt);
  // In a single step under an event there is nothing new to show. A longer frame may have moved
  // before the event began: 0.1 seconds makes five steps, and the event may start in the last, so
  // the spline is read all the same.
  if ((dt <= kLongestStep && moveEvent.IsActive()) || !(timeController.time > 0)) return false;
  ReadSpline();
  return true;
}

void CatchFishMove::AddElapsedTime(float dt) {
  // A dt of 0.05 makes two full steps and one of about 0.0056. The cap bounds the loop to some
  // 162,000 steps after a very long pause.
  for (dt = std::min(dt, kLongestCatchUp); dt > kLongestStep; dt -= kLongestStep) AddDelta(kLongestStep);
  if (dt > kShortestStep) AddDelta(dt);
}

void CatchFishMove::AddDelta(float dt) {
  if (hasMoveEvent()) {
    // An event takes its time first, and only what it leaves over moves the fish. While it lasts,
    // the step ends here and the time controller stands still.
    dt = moveEvent.Update(dt);
    if (moveEvent.IsActive()) return;
    // Checks the node that the previous step or ReadSpline found. A laugh that starts goes before
    // one that ended, whose flag then waits for a later step. ctrlEvent keeps its value until
    // ResetCtrlEvent, so whoever reads it must reset it.
    if (CheckCurrentEvent(true)) {
      ctrlEvent = CatchFishControllerEvent::ACTIVE_LAUGH;
    } else if (CheckDeactiveLaugh()) {
      ctrlEvent = CatchFishControllerEvent::DEACTIVE_LAUGH;
    }
  }
  if (!(timeController.Update(dt) > 0)) return;
  const SplineSampleData sample = spline_->GetPosRotTimeScaling(timeController.time);
  nodeID_ = sample.nodeID;
  // Set after the controller's update, so a sample's pace takes effect from the next step on.
  timeController.moveTimeScaling = sample.timeScaling;
}

void CatchFishFishMove::Init(Component* owner, const Object& targetBound) {
  FishMover::Init(owner);
  SetTargetPos(targetBound);
}

void CatchFishFishMove::SetTargetPos(const Object& bound) {
  for (const int axis : {0, 1, 2}) {
    // Each axis is drawn separately: position 10 and scale 4 give a value between 8 and 12. The
    // object's rotation is not taken into account.
    targetPos_[axis] = bound.position()[axis] + bound.localScale()[axis] * The<Random>().Range(-0.5f, 0.5f);
  }
}

void CatchFishFishMove::OnUpdate() {
  // The rotation turns the fixed step into the object's own forward direction. The step does not
  // depend on the frame's length, so speed follows the frame rate.
  if (alive()) object().SetPosition(object().position() + object().rotation() * kDartPerFrame);
}

void FishMover::Describe(Type<FishMover>& type) {
  type.Field("mIsAlive", &FishMover::alive_).Field("mOwner", &FishMover::owner_);
  type.Field("mIsDestroying", &FishMover::destroying_).Method("Init", &FishMover::Init);
  type.Method("SetAlive", &FishMover::SetAlive).Method("DestroyMove", &FishMover::DestroyMove);
  type.Method("OnOwnerDead", &FishMover::OnOwnerDead);
}

void CatchFishMove::Describe(Type<CatchFishMove>& type) {
  using Self = CatchFishMove;
  type.Base<FishMover>().Field("pos", &Self::pos).Field("ctrlEvent", &Self::ctrlEvent);
  type.Computed("rot", [](const Self& self) { return ToParts(self.rot); });
  // Gives the address of the mover's own member, so changes made through it act on this mover.
  type.Computed("timeController", [](Self& self) { return &self.timeController; });
  type.Computed("moveEvent", [](Self& self) { return &self.moveEvent; });
  type.Computed("interprolator", [](const Self& self) { return self.spline_; });
  type.Computed("isActiveLaugh", &Self::isActiveLaugh).Computed("hasMoveEvent", &Self::hasMoveEvent);
  type.Computed("currentNodeID", [](const Self& self) { return self.nodeID_; });
  type.Computed("currentNode", &Self::currentNode);
  type.Computed("laughTime", [](const Self& self) { return self.moveEvent.laughTime; });
  type.Computed("currentSpeed", [](const Self& self) { return self.timeController.currentSpeed(); });
  type.Computed(
      "originalSpeed", [](const Self& self) { return self.timeController.originalSpeed; },
      [](Self& self, float speed) { self.timeController.originalSpeed = speed; });
  type.Computed(
      "enableTimeFactor", [](const Self& self) { return self.timeController.enableMoveTimeScaling; },
      [](Self& self, bool enable) { self.timeController.enableMoveTimeScaling = enable; });
  type.Method("ResetController", &Self::ResetController).Method("UpdateByMgr", &Self::UpdateByMgr);
  type.Method("AddElapsedTime", &Self::AddElapsedTime).Method("AddDelta", &Self::AddDelta);
  type.Method("CheckCurrentEvent", &Self::CheckCurrentEvent).Method("ResetCtrlEvent", &Self::ResetCtrlEvent);
  type.Method("CheckDeactiveLaugh", &Self::CheckDeactiveLaugh);
}

void CatchFishFishMove::Describe(Type<CatchFishFishMove>& type) {
  type.Base<FishMover>().Field("mTargetPos", &CatchFishFishMove::targetPos_);
  // Init is declared again because this mover's version also takes the box for the target.
  type.Method("Init", &CatchFishFishMove::Init).Method("SetTargetPos", &CatchFishFishMove::SetTargetPos);
}

}  // namespace hall

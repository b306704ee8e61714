/*
 * Works out how far a fish's path time advances in a frame. CatchFishMoveTimeController multiplies
 * a base speed by the path's scaling and by a passing delay, and adds the result to `time`.
 * CatchFishDelayData gives that delay's factor, from slowing down through holding to recovery.
 * CatchFishMoveEvent stops the movement at marked nodes: CheckCurrentEvent starts a stay or a
 * laugh, and Update returns the part of the frame left for moving.
 */
#include "games/fishing/common/spline/pacing.h"

#include <algorithm>
#include <cmath>

#include "engine/base/type.h"

namespace hall {
namespace {

constexpr float kShortestRecovery = 0.000001f;
constexpr float kMillisecond = 0.001f;

}  // namespace

void CatchFishDelayData::ComputeAllDelayTime() {
  // Keeps the total above zero even when all three durations are 0. Each call adds it again, so
  // call this once for each set of durations.
  durations[2] += kShortestRecovery;
  allTime = durations[0] + durations[1] + durations[2];
}

float CatchFishDelayData::ComputeScaling(float dt) {
  if (delayType == FISH_DELAY_TYPE::NONE) return 1;
  // Each call uses up delay time, so a second call with the same dt in a frame would make the
  // delay run twice as fast.
  currentTime += dt;
  const auto [slowing, holding, recovering] = durations;
  if (currentTime >= allTime) {
    delayType = FISH_DELAY_TYPE::NONE;
    return 1;
  }
  if (currentTime < slowing && slowing > 0) {
    delayFactor = 1 - currentTime / slowing;
  } else {
    // During the hold the quotient is negative and clamps to 0, which keeps the full slowdown.
    // With durations 1, 2, 1 and scaling 0.2, the result is 0.6 at 0.5 s, 0.2 at 2 s and 0.6 again
    // at 3.5 s.
    delayFactor = recovering > 0 ? Clamp01((currentTime - slowing - holding) / recovering) : 0;
  }
  return Lerp(scaling, 1, delayFactor);
}

void CatchFishMoveTimeController::Reset(float maxDistance, float speed, float startTime) {
  delay_.delayType = FISH_DELAY_TYPE::NONE;
  time = startTime;
  originalSpeed = speed;
  moveTimeScaling = 1;
  enableMoveTimeScaling = true;
  // A path twice as long gets half the rate of time. A length of 0 gives 0, so time stands still
  // while the scaling is enabled, instead of a division by zero.
  distTimeScaling = maxDistance > 0 ? DIST_TIME_SCALING / maxDistance : 0;
  // With dt 0 this sets the speed before the first Update without moving time on.
  ComputeTimeSpeed(0);
}

float CatchFishMoveTimeController::Update(float dt) {
  ComputeTimeSpeed(dt);
  return time += speed_ * dt;
}

void CatchFishMoveTimeController::ComputeTimeSpeed(float dt) {
  // Switching the scaling off removes both factors, but the delay below still applies.
  speed_ = originalSpeed * (enableMoveTimeScaling ? moveTimeScaling * distTimeScaling : 1);
  speed_ *= delay_.ComputeScaling(dt);
}

void CatchFishMoveTimeController::AddSkillTimeScaling(float scaling, float duration, FISH_DELAY_TYPE type) {
  // With recovery alone the speed drops at once and climbs back: scaling 0.5 over 2 s gives 0.75
  // after 1 s.
  AddSkillTimeScaling(scaling, {0, 0, duration}, type, 0);
}

void CatchFishMoveTimeController::AddSkillTimeScaling(const CatchFishReductionData& reduction,
                                                      FISH_DELAY_TYPE type) {
  AddSkillTimeScaling(reduction.speed, {reduction.duration1, reduction.duration2, reduction.duration3}, type,
                      0);
}

void CatchFishMoveTimeController::AddSkillTimeScaling(float scaling, std::array<float, 3> durations,
                                                      FISH_DELAY_TYPE type, float currentTime) {
  // A new delay replaces the running one; the two do not add up. A `currentTime` above 0 enters it
  // partway, as for a delay that began earlier.
  delay_.delayType = type;
  delay_.scaling = scaling;
  delay_.durations = durations;
  delay_.currentTime = currentTime;
  delay_.ComputeAllDelayTime();
}

// The whole struct is replaced, so the members not named here return to their defaults, the last
// node and any running event among them.
void CatchFishMoveEvent::Reset(float secondsOfOneLaugh, bool eventsEnabled) {
  *this = {.laughTime = secondsOfOneLaugh, .enableEvent = eventsEnabled};
}

float CatchFishMoveEvent::Update(float dt) {
  if (!IsActive()) return dt;
  curElapsedTime += dt;
  const bool laughing = eventType == CatchFishMoveEventType::LAUGH;
  // `stayTime` counts laughs for a laugh but milliseconds for a stay: 3 laughs of 2 s last 6 s, a
  // stay of 500 lasts 0.5 s.
  const float length = static_cast<float>(stayTime) * (laughing ? laughTime : kMillisecond);
  if (curElapsedTime < length) return 0;
  const float period = laughing ? laughTime : length;
  // What is left over goes back to the movement: a stay of 0.5 s that reaches 0.55 s returns 0.05.
  // A stay of length 0 returns all its time, as fmod by zero would give NaN.
  const float rest = period > 0 ? std::fmod(curElapsedTime, period) : curElapsedTime;
  eventType = CatchFishMoveEventType::NONE;
  // Once a laugh has ended the mark stays set, also when a later stay ends.
  laughDeactive |= laughing;
  curElapsedTime = 0;
  return rest;
}

bool CatchFishMoveEvent::CheckCurrentEvent(int id, const LinearNodeData& node, bool valid) {
  if (!enableEvent || id == nodeID) return false;
  // Remembered before the node is judged, so a node refused now is not tried again until another
  // id has come between.
  nodeID = id;
  const bool laugh = node.eventType == CatchFishMoveEventType::LAUGH && laughTime != 0;
  if (!valid || !(laugh || node.eventType == CatchFishMoveEventType::STAY)) return false;
  eventType = node.eventType;
  stayTime = node.times;
  // True only for a laugh; a stay has begun as well, but the caller is told false.
  return laugh;
}

void CatchFishDelayData::Describe(Type<CatchFishDelayData>& type) {
  using Self = CatchFishDelayData;
  type.Constructible().Field("delayType", &Self::delayType).Field("delayFactor", &Self::delayFactor);
  type.Field("scaling", &Self::scaling)
      .Field("durations", &Self::durations)
      .Field("currentTime", &Self::currentTime);
  type.Method("ComputeAllDelayTime", &Self::ComputeAllDelayTime)
      .Method("GetAllDelayTime", &Self::GetAllDelayTime);
  type.Method("ComputeScaling", &Self::ComputeScaling);
}

void CatchFishMoveTimeController::Describe(Type<CatchFishMoveTimeController>& type) {
  using Self = CatchFishMoveTimeController;
  type.Constructible().Field("time", &Self::time).Field("originalSpeed", &Self::originalSpeed);
  type.Field("moveTimeScaling", &Self::moveTimeScaling).Field("distTimeScaling", &Self::distTimeScaling);
  type.Field("enableMoveTimeScaling", &Self::enableMoveTimeScaling)
      .Computed("currentSpeed", &Self::currentSpeed);
  type.Computed("delayFactor", &Self::delayFactor).Computed("delayTimePercent", &Self::delayTimePercent);
  type.Method("Reset", &Self::Reset).Method("Update", &Self::Update).Method("HasDelay", &Self::HasDelay);
  type.Method("ComputeTimeSpeed", &Self::ComputeTimeSpeed);
  type.Method("AddSkillTimeScaling", [](Self& self, Value first, Value second, Value third, Value fourth) {
    // Scripts have one name for three overloads, so the arguments' types choose: no number first
    // means a reduction record, two numbers a single duration, and otherwise the second is the
    // three durations and the fourth the starting time.
    if (!first.IsNumber()) {
      self.AddSkillTimeScaling(first.As<CatchFishReductionData>(), second.As<FISH_DELAY_TYPE>());
    } else if (second.IsNumber()) {
      self.AddSkillTimeScaling(first.As<float>(), second.As<float>(), third.As<FISH_DELAY_TYPE>());
    } else {
      self.AddSkillTimeScaling(first.As<float>(), second.As<std::array<float, 3>>(),
                               third.As<FISH_DELAY_TYPE>(), fourth.As<float>());
    }
  });
}

void CatchFishMoveEvent::Describe(Type<CatchFishMoveEvent>& type) {
  using Self = CatchFishMoveEvent;
  type.Constructible().Field("nodeID", &Self::nodeID).Field("eventType", &Self::eventType);
  type.Field("curElapsedTime", &Self::curElapsedTime).Field("laughTime", &Self::laughTime);
  type.Field("stayTime", &Self::stayTime).Field("laughDeactive", &Self::laughDeactive);
  type.Field("enableEvent", &Self::enableEvent).Method("Reset", &Self::Reset).Method("Update", &Self::Update);
  type.Method("CheckCurrentEvent", &Self::CheckCurrentEvent);
}

}  // namespace hall

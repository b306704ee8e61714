// What decides how fast a spline mover's time runs: its speed, a slow-down, and the stays and laughs at
// nodes.
#pragma once

#include <array>

#include "games/fishing/common/spline/spline.h"

namespace hall {

enum class FISH_DELAY_TYPE { NONE, ATTACK, SKILL };

// A slow-down under way.
struct CatchFishDelayData {
  void ComputeAllDelayTime();
  float GetAllDelayTime() const { return allTime; }
  // Moves on by `dt`, and gives the factor on the speed.
  float ComputeScaling(float dt);

  static void Describe(Type<CatchFishDelayData>& type);

  FISH_DELAY_TYPE delayType = FISH_DELAY_TYPE::NONE;
  float delayFactor = 1;  // 0 at the slowest, 1 at full speed.
  float allTime = 0;
  float scaling = 0;
  std::array<float, 3> durations{};  // Slowing, holding, recovering.
  float currentTime = 0;
};

class CatchFishMoveTimeController {
 public:
  static constexpr float DIST_TIME_SCALING = 30;

  void Reset(float maxDistance, float speed, float startTime);
  // Gives the new time.
  float Update(float dt);
  void ComputeTimeSpeed(float dt);
  float currentSpeed() const { return speed_; }

  // Drops to that factor at once, and recovers over the duration.
  void AddSkillTimeScaling(float scaling, float duration, FISH_DELAY_TYPE type);
  void AddSkillTimeScaling(float scaling, std::array<float, 3> durations, FISH_DELAY_TYPE type,
                           float currentTime);
  void AddSkillTimeScaling(const CatchFishReductionData& reduction, FISH_DELAY_TYPE type);
  bool HasDelay() const { return delay_.delayType != FISH_DELAY_TYPE::NONE; }
  float delayFactor() const { return delay_.delayFactor; }
  float delayTimePercent() const { return delay_.allTime > 0 ? delay_.currentTime / delay_.allTime : 0; }

  static void Describe(Type<CatchFishMoveTimeController>& type);

  float time = 0;
  float originalSpeed = 0;
  float moveTimeScaling = 0;
  bool enableMoveTimeScaling = false;
  float distTimeScaling = 0;

 private:
  float speed_ = 0;
  CatchFishDelayData delay_;
};

struct CatchFishMoveEvent {
  void Reset(float secondsOfOneLaugh, bool eventsEnabled);
  // Gives what is left of `dt` for the movement, once no event holds that up.
  float Update(float dt);
  // Starts the node's event when the node is new. True when that is a laugh.
  bool CheckCurrentEvent(int id, const LinearNodeData& node, bool valid);
  bool IsActive() const { return eventType != CatchFishMoveEventType::NONE; }

  static void Describe(Type<CatchFishMoveEvent>& type);

  int nodeID = 0;
  CatchFishMoveEventType eventType = CatchFishMoveEventType::NONE;
  float curElapsedTime = 0;
  float laughTime = 0;
  int stayTime = 0;  // Milliseconds, or laughs.
  bool laughDeactive = false;
  bool enableEvent = false;
};

}  // namespace hall

// How fish swim and bullets fly, in the plane that the server shares: 1334 by 750 from the bottom left.
#pragma once

#include <span>
#include <vector>

#include "core/services/catch_fish_utils.h"
#include "engine/base/ref.h"
#include "games/fishing/common/actions/action.h"

namespace hall {

inline constexpr Vec2 kSeaSize{1334, 750};
inline constexpr Vec2 kSeaCentre{kSeaSize.x / 2, kSeaSize.y / 2};

// Whatever travels by an action. Others may follow it for as long as it lives.
class Traveller : public Tracked {
 public:
  // Null once it has been dropped.
  CFActionInterval* getAction() const { return action_.get(); }

 protected:
  std::shared_ptr<CFActionInterval> action_;
};

class CFActionFishMove : public CFActionInterval {
 public:
  CFActionFishMove() : CFActionInterval(0) {}
};

class CFActionFishMoveLinear : public CFActionFishMove {
 public:
  CFActionFishMoveLinear(float fishSpeed, Vec2 start, Vec2 end);

  void Start() override;
  void Update(float t) override { position = start_ + delta_ * t; }
  Vec2 FishMoveTo(float ahead) const override { return start_ + delta_ * ProgressAt(elapsed + ahead); }

 private:
  Vec2 start_, delta_;
};

// The curve is sampled into points a thirtieth of a second apart, which gives it an even speed.
class CFActionFishMoveBezier : public CFActionFishMove {
 public:
  CFActionFishMoveBezier(float fishSpeed, Vec2 start, Vec2 c1, Vec2 end);
  CFActionFishMoveBezier(float fishSpeed, Vec2 start, Vec2 c1, Vec2 c2, Vec2 end);

  void Start() override;
  void Update(float t) override;
  Vec2 FishMoveTo(float ahead) const override;

 private:
  void Sample(float fishSpeed, std::span<const Vec2> controls);
  CFMovePoint PointAt(float progress) const;

  std::vector<CFMovePoint> points_;
};

// Circles another traveller, and ends with that one's action. Its own angles are degrees.
class CFActionRoundBy : public CFActionInterval {
 public:
  CFActionRoundBy(const Traveller& target, float degreesPerSecond, float startAngle, float radius);

  bool IsDone() const override;
  void Start() override { position = Offset(); }
  void Step(float dt) override;
  // Takes the frame time.
  void Update(float dt) override;
  Vec2 FishMoveTo(float ahead) const override;

 private:
  const CFActionInterval* Centre() const { return target_ ? target_->getAction() : nullptr; }
  Vec2 Offset() const { return CatchFishUtils::CalcPositionByAngle(currentAngle_, radius_); }

  Ref<const Traveller> target_;
  float speed_, currentAngle_, radius_;
};

// Flies straight, bounces off the plane's edges and never ends.
class CFActionBulletMove : public CFActionInterval {
 public:
  CFActionBulletMove(Vec2 start, float heading, float speed);

  bool IsDone() const override { return false; }
  void Step(float dt) override;
  // Takes the frame time.
  void Update(float dt) override;

 private:
  Vec2 velocity_;
};

class CFActionBulletMoveTo : public CFActionInterval {
 public:
  CFActionBulletMoveTo(Vec2 start, Vec2 end, float heading, float speed);

  void Update(float t) override { position = start_ + delta_ * t; }

 private:
  Vec2 start_, delta_;
};

// The seconds from one point to another; endless without a speed.
float TravelTime(Vec2 from, Vec2 to, float speed);

}  // namespace hall

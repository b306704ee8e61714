// The general actions: move, turn, scale, fade and flash. Fish and bullets travel by those in paths.h.
#pragma once

#include "games/fishing/common/actions/action.h"

namespace hall {

class CFActionMoveTo : public CFActionInterval {
 public:
  CFActionMoveTo(float d, Vec2 start, Vec2 end);

  void Start() override;
  void Update(float t) override { position = start_ + delta_ * t; }

 private:
  Vec2 start_, delta_;
};

class CFActionMoveBy : public CFActionMoveTo {
 public:
  CFActionMoveBy(float d, Vec2 start, Vec2 delta) : CFActionMoveTo(d, start, start + delta) {}
};

// Its heading is that of the motion, less a quarter turn.
class CFActionBezierBy : public CFActionInterval {
 public:
  CFActionBezierBy(float d, Vec2 start, Vec2 control1, Vec2 control2, Vec2 end);

  static float BezierAt(float a, float b, float c, float d, float t);

  void Start() override;
  void Update(float t) override;

 private:
  Vec2 start_, control1_, control2_, end_;
};

// Turns to an orientation rather than a direction, and so by at most a quarter turn.
class CFActionRotateTo : public CFActionInterval {
 public:
  CFActionRotateTo(float d, float startAngle, float endAngle);

  void Start() override;
  void Update(float t) override { angle = startAngle_ + diffAngle_ * t; }

 private:
  void Plan();

  float endAngle_;
  float startAngle_ = 0, diffAngle_ = 0;
};

class CFActionRotateBy : public CFActionInterval {
 public:
  CFActionRotateBy(float d, float startAngle, float turn);

  void Update(float t) override { angle = startAngle_ + turn_ * t; }

 private:
  float startAngle_, turn_;
};

// Adds the turn at every step, however long that is.
class CFActionRotateRepeatForever : public CFActionInterval {
 public:
  CFActionRotateRepeatForever(float startAngle, float turn);

  void Update(float t) override { angle += turn_ * t; }

 private:
  float turn_;
};

class CFActionScaleTo : public CFActionInterval {
 public:
  CFActionScaleTo(float d, Vec2 start, Vec2 end);
  CFActionScaleTo(float d, Vec2 start, float factor) : CFActionScaleTo(d, start, Vec2(factor)) {}

  void Update(float t) override { scale = start_ + delta_ * t; }

 private:
  Vec2 start_, delta_;
};

class CFActionScaleBy : public CFActionScaleTo {
 public:
  CFActionScaleBy(float d, Vec2 start, Vec2 change) : CFActionScaleTo(d, start, start + change) {}
};

inline constexpr float kOpaqueActionColor = 255;

class CFActionFadeOut : public CFActionInterval {
 public:
  explicit CFActionFadeOut(float d, float startAlpha = kOpaqueActionColor);

  void Update(float t) override { color = (1 - t) * startAlpha_; }

 private:
  float startAlpha_;
};

class CFActionFadeIn : public CFActionInterval {
 public:
  explicit CFActionFadeIn(float d, float startAlpha = 0);

  void Update(float t) override { color = Lerp(startAlpha_, kOpaqueActionColor, t); }

 private:
  float startAlpha_;
};

// Blinks at its own pace whatever the play speed, and at most once a step.
class CFActionFlash : public CFActionInterval {
 public:
  CFActionFlash(float d, float flashInterval) : CFActionInterval(d), flashInterval_(flashInterval) {}

  bool visible() const { return visible_; }

  void Start() override;
  void Step(float dt) override;

 private:
  float flashInterval_;
  float flashElapsed_ = 0;
  bool visible_ = true;
};

}  // namespace hall

// Components of effect templates that animate the material of the drawable on their object. Without a
// picture there they disable themselves.
#pragma once

#include <vector>

#include "engine/animation/curve.h"
#include "engine/render/drawable.h"
#include "engine/scene/component.h"

namespace hall {

class MaterialAnimation : public Component {
 public:
  bool m_bUseSmoothDeltaTime = false;

  // Enables it, and starts it over.
  void ResetAnimation();
  void PauseAnimation() { paused_ = true; }
  void ResumeAnimation() { paused_ = false; }

  static void Describe(Type<MaterialAnimation>& type);

 protected:
  // Once, with the material as the template has it.
  virtual void Prepare(const Material& material) = 0;
  virtual void Rewind() = 0;
  virtual void Animate(Material& material, float seconds) = 0;

  void OnCreate() override;
  void OnUpdate() override;
  void Advance(float seconds);

 private:
  Material* Target() const;

  Ref<Drawable> drawable_;
  bool paused_ = false;
};

// Scrolls the picture, by so many of its own lengths a second. `kit.Scroller` makes one.
class NcUIAnimation : public MaterialAnimation {
 public:
  float m_fScrollSpeedX = 1;
  float m_fScrollSpeedY = 0;

  void OnUpdateEffectSpeed(float rate, bool runtime);

  static void Describe(Type<NcUIAnimation>& type);

 protected:
  void OnEnable() override { Rewind(); }
  void Prepare(const Material& material) override;
  void Rewind() override { fresh_ = true; }
  void Animate(Material& material, float seconds) override;

 private:
  Vec2 originalOffset_{0};
  Vec2 endOffset_{0};
  Vec2 offset_{0};
  bool fresh_ = true;
};

// Takes the picture's offset, its tint and the object's scale through curves over one pass. A curve without
// points leaves its value alone.
class EffectController : public MaterialAnimation {
 public:
  enum class LoopMode { StopAtEnd, Loop };

  float m_AnimLength = 1;
  LoopMode m_LoopMode = LoopMode::StopAtEnd;
  std::vector<Color> m_Color;  // evenly spaced over the pass
  ValueCurve m_OffsetX, m_OffsetY;

  float m_CurTime() const { return time_; }

  static void Describe(Type<EffectController>& type);

 protected:
  virtual void ShowScale(Vec3 original, float t) = 0;

  void Prepare(const Material& material) override;
  void Rewind() override { time_ = 0; }
  void Animate(Material& material, float seconds) override;

 private:
  Vec3 originalScale_{1};
  float time_ = 0;
};

// Scales evenly, in fixed steps.
class NcEffectController : public EffectController {
 public:
  ValueCurve m_Scalar;
  bool m_EnableScaleCurve = true;

  static void Describe(Type<NcEffectController>& type);

 protected:
  void OnUpdate() override {}
  void OnFixedUpdate() override { Advance(Time::Delta()); }
  void ShowScale(Vec3 original, float t) override;
};

// Scales each axis by a curve of its own, in every frame.
class NcEffectControllerXY : public EffectController {
 public:
  ValueCurve m_ScalarX, m_ScalarY;

  static void Describe(Type<NcEffectControllerXY>& type);

 protected:
  void ShowScale(Vec3 original, float t) override;
};

}  // namespace hall

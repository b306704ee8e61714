// Small components with which a fishing scene or effect dresses itself.
#pragma once

#include "engine/render/drawable.h"

namespace hall {

// Lets its object's height pulse at random.
class MeshScaleEffect : public Component {
 public:
  void StartScaleEffect();
  void PauseScaleEffect();

  static void Describe(Type<MeshScaleEffect>& type);

  float meshPauseTime = 0.3f;
  Vec2 meshScaleRange{0, 2};
  Vec2 meshScaleTimeRange{0.1f, 1};
  bool meshRepeatScale = true;
  float delayPlayTime = 0;

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  void SetHeight(float scale);

  bool pulsing_ = false;
  float currentTime_ = 0;
  float fromScale_ = 0, destScale_ = 1, meshScaleTime_ = 1;
};

// Fixes the drawing order of the mesh on its object.
class MeshSortOrderSetting : public Component {
 public:
  static void Describe(Type<MeshSortOrderSetting>& type);

  int sortOrder = 0;

 protected:
  void OnStart() override;
};

// A crackling line from its object to `end`, a sibling.
class LightningBolt : public Drawable {
 public:
  static void Describe(Type<LightningBolt>& type);

 protected:
  void OnUpdate() override;
  void Build(Geometry& geometry) override;

 private:
  Ref<Object> end_;
  float width_ = 40;
  float untilNextShape_ = 0;
  uint64_t shape_ = 0;
};

}  // namespace hall

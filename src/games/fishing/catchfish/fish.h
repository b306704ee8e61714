// How CatchFish shows its fish: a model with the clips "Swim" and "Dead", which blushes when it is hit.
#pragma once

#include <map>

#include "games/fishing/common/view/fish_manager.h"
#include "games/fishing/common/view/touch.h"

namespace hall {

class Animator;
class Drawable;

class CFFishMgr : public FishManager {
 public:
  // The depth for the next fish of that row, so that those of a kind lie one behind the other.
  float setFishForword(const rows::FishRow& row, float thickness);

 protected:
  FishView& AddView(Object& holder) override;

 private:
  std::map<int, float> lastDepths_;
};

class CatchFishPointer : public FishPointer {};

class CatchFishFishBase : public FishView {
 protected:
  void OnEntered() override;
  void Follow(float dt) override;
  void OnHit() override;
  void OnDead(int catchTag) override;
  void setAnimSpeed(float speed) override;
  void OnRetired() override;

 private:
  CFFishMgr& manager() const { return object().parent()->Get<CFFishMgr>(); }
  void LoadMesh();
  void SetMesh(const Object* prototype);
  void StartSwimming();
  void Blush(float share);

  bool loading_ = false;
  Ref<Object> mesh_;
  Ref<Animator> anim_;
  Ref<Drawable> renderer_;
  Color hitColor_ = Color::White();
  float blushLeft_ = 0;  // In seconds.
};

}  // namespace hall

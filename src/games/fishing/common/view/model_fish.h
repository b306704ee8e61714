// Fish that wear a model of the game's bundle with the clips "Swim" and "Dead", lie at depths by kind, and
// blush when they are hit. A game names its manager and view after its own fish and adds its manners.
#pragma once

#include <map>

#include "games/fishing/common/view/fish_manager.h"
#include "games/fishing/common/view/plane.h"

namespace hall {

class Animator;
class Drawable;

class ModelFishManager : public FishManager {
 public:
  // The depth for the next fish of that row, so that those of a kind lie one behind the other.
  float setFishForword(const rows::FishRow& row, float thickness);

 private:
  std::map<int, float> lastDepths_;
};

class ModelFishView : public FishView {
 public:
  // Each begins a line of the objects' heap, so that what a frame's sweep reads of it lies in its first two
  // lines (`FishView`'s fields).
  static void* operator new(std::size_t size);
  static void operator delete(void* memory, std::size_t size) noexcept;

 protected:
  void OnEntered() override;
  void Follow(float dt) override;
  void OnHit() override;
  void OnDead(int catchTag) override;
  void setAnimSpeed(float speed) override;
  void Pulse() override;
  void OnRetired() override;

  // Gives the model what takes its touches.
  virtual void MakeTouchable(Object& mesh) = 0;
  // Whether it points along its path; one that does not keeps its back up.
  virtual bool TurnsWithPath() const { return true; }

  Animator* animator() const { return anim_; }
  // What wears the model: the view's own object, where the model folded into it.
  Object* mesh() const { return mesh_; }

 private:
  ModelFishManager& manager() const { return object().parent()->Get<ModelFishManager>(); }
  void LoadMesh();
  void SetMesh(const Object* prototype);
  void StartSwimming();
  void Blush(float share);

  bool loading_ = false;
  Ref<Object> mesh_;
  Ref<Animator> anim_;
  Ref<Drawable> renderer_;
  Color hitColor_ = Color::White();
};

}  // namespace hall

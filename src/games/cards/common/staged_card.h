// A card of a 3D card table that moves itself through stages: each stage eases its place and scale toward
// the stage's own a share of the way every frame, and turns it to the stage's angle in a fixed time. A
// stage ends when its time is up (the card then takes the stage's place at once) or, for a stage that must
// arrive, once the card is there, or at its deadline wherever it is; its action then runs once. Starting a
// stage drops the running one and its action. The shares apply once a frame, whatever the frame's length.
#pragma once

#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace hall {

class StagedCard : public Component {
 public:
  static constexpr float kTurnSeconds = 0.2f;

  struct Stage {
    Vec3 place{0};
    float placeShare = 0.3f;
    Vec3 scale{1};
    float scaleShare = 0.3f;
    Quat turn{1, 0, 0, 0};
    // The place lies in the frame's space and the turn is the world's, not the parent's.
    bool world = false;
    // The stage ends once the card is there, not when its time is up.
    bool arrive = false;
    // How near counts as there, for the place and for the scale.
    float near = 0.1f;
    float scaleNear = 0.1f;
    // Within this distance of the place, the place moves by `closeShare` instead (0: never).
    float closeWithin = 0;
    float closeShare = 0.3f;
    // An arriving stage ends at this time even on its way (0: none).
    float deadline = 0;
  };

  bool staged() const { return staged_; }

 protected:
  // Where a world stage's place lies: the table's frame, or the world without one.
  virtual Object* Frame() const { return nullptr; }

  void Begin(const Stage& stage, Action done);
  // No stage; its action does not run.
  void Stop();
  // The card's rotation as a stage counts it: the world's or the parent's.
  Quat Rotation(bool world) const;

  void OnUpdate() override;

 private:
  // One frame toward the stage: true when neither the place nor the scale had to move.
  bool Step(float elapsed);
  // The stage's place in the space the card moves in.
  Vec3 Target() const;
  void End();

  Stage stage_;
  Quat from_{1, 0, 0, 0};
  float started_ = 0;
  bool staged_ = false;
  Action done_;
};

}  // namespace hall

/*
 * Eases a card toward its current stage once a frame. Begin stores the stage, its action, the
 * starting rotation and the time; OnUpdate then lets Step move the card and decides from the
 * elapsed time and the arrival whether End runs the action. Place and scale ease from where they
 * are now, the turn from the rotation kept at the start.
 */
#include "games/cards/common/staged_card.h"

#include "engine/scene/object.h"
#include "engine/time/time.h"

namespace hall {
namespace {

// Turns at an even pace whichever way is shorter.
Quat Nlerp(Quat from, const Quat& to, float share) {
  // A quaternion and its negative are one rotation, so flipping the sign picks the shorter arc.
  if (glm::dot(from, to) < 0) from = -from;
  return glm::normalize(from * (1 - share) + to * share);
}

}  // namespace

void StagedCard::Begin(const Stage& stage, Action done) {
  stage_ = stage;
  done_ = std::move(done);
  from_ = Rotation(stage.world);
  started_ = Time::Now();
  staged_ = true;
}

void StagedCard::Stop() {
  staged_ = false;
  done_ = nullptr;
}

Quat StagedCard::Rotation(bool world) const { return world ? object().rotation() : object().localRotation(); }

void StagedCard::OnUpdate() {
  if (!staged_) return;
  const float elapsed = Time::Now() - started_;
  const bool arrived = Step(elapsed);
  // Until the turn is over only a deadline ends a stage; a card already in place waits.
  if (elapsed < kTurnSeconds) {
    if (stage_.arrive && stage_.deadline > 0 && elapsed >= stage_.deadline) End();
    return;
  }
  Object& self = object();
  stage_.world ? self.SetRotation(stage_.turn) : self.SetLocalRotation(stage_.turn);
  if (stage_.arrive) {
    if (arrived || (stage_.deadline > 0 && elapsed >= stage_.deadline)) End();
    return;
  }
  stage_.world ? self.SetPosition(Target()) : self.SetLocalPosition(Target());
  self.SetLocalScale(stage_.scale);
  End();
}

Vec3 StagedCard::Target() const {
  Object* frame = stage_.world ? Frame() : nullptr;
  return frame ? frame->TransformPoint(stage_.place) : stage_.place;
}

bool StagedCard::Step(float elapsed) {
  Object& self = object();
  const bool world = stage_.world;
  const Vec3 target = Target();
  const Vec3 place = world ? self.position() : self.localPosition();
  const float distance = glm::distance(place, target);
  // Measured before this frame's move, so arrival is reported a frame later. From distance 1 with
  // the defaults, seven moves of 0.3 leave 0.082, under 0.1.
  const bool placeMoves = distance >= stage_.near;
  if (placeMoves) {
    const bool close = stage_.closeWithin > 0 && distance <= stage_.closeWithin;
    const Vec3 next = Lerp(place, target, close ? stage_.closeShare : stage_.placeShare);
    world ? self.SetPosition(next) : self.SetLocalPosition(next);
  }
  const bool scaleMoves = glm::distance(self.localScale(), stage_.scale) >= stage_.scaleNear;
  if (scaleMoves) self.SetLocalScale(Lerp(self.localScale(), stage_.scale, stage_.scaleShare));
  if (elapsed < kTurnSeconds) {
    const Quat turn = Nlerp(from_, stage_.turn, elapsed / kTurnSeconds);
    world ? self.SetRotation(turn) : self.SetLocalRotation(turn);
  }
  return !placeMoves && !scaleMoves;
}

void StagedCard::End() {
  staged_ = false;
  // The action is taken out first because it may begin the next stage, whose own action must stay.
  if (Action done = std::exchange(done_, nullptr)) done();
}

}  // namespace hall

/*
 * Moves or turns scene objects as their updates come, fires one animator trigger on a timer, and
 * passes a pause notice on to the world.
 */
#include "core/services/scenery.h"

#include "engine/animation/animator.h"
#include "engine/scene/world.h"

namespace hall {
namespace {

constexpr float kSinkPerFrame = 0.2f / 60;
constexpr float kSinkBottom = -0.3f;
constexpr float kSinkTop = 1;
constexpr float kTurnOverSeconds = 7;
constexpr float kGalaxyDegreesPerSecond = -10;

}  // namespace

void MoveTest::OnUpdate() {
  // The step is per frame, not per second: from 1 down past -0.3 takes about 390 updates at any
  // frame rate.
  const float y = object().localPosition().y - kSinkPerFrame;
  object().SetLocalY(y < kSinkBottom ? kSinkTop : y);
}

void MRYControll::OnUpdate() {
  timer_ += Time::Delta();
  if (timer_ < kTurnOverSeconds) return;
  timer_ = 0;
  object().Get<Animator>().SetTrigger("turnover");
}

void Galaxy_Rotation_01::OnUpdate() {
  object().SetLocalRotation(object().localRotation() *
                            FromEuler({0, kGalaxyDegreesPerSecond * Time::Delta(), 0}));
}

void SimulateSwitchBackground::sendApplicationPauseMessage(bool isPause) {
  The<World>().ReportPause(isPause);
}

}  // namespace hall

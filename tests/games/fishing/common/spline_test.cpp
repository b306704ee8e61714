/*
 * Drives the pace controller and the path mover with uneven time steps and checks the speed, place
 * and event after each, with state carried from step to step.
 */
#include <gtest/gtest.h>

#include "games/fishing/common/spline/spline_mover.h"

namespace hall {
namespace {

TEST(Spline, ASlowDownRampsHoldsAndRecovers) {
  CatchFishMoveTimeController pace;
  pace.Reset(600, 20, 0);
  // Down to half speed over 0.2 seconds, held for 1, and back over 0.3. The steps end at 0.1, 0.7,
  // 1.35 and 1.55 seconds: halfway down, in the hold, halfway up, and past the end at 1.5.
  pace.AddSkillTimeScaling({{0.5f, 0.2f, 1, 0.3f}}, FISH_DELAY_TYPE::SKILL);
  const std::pair<float, float> steps[] = {{0.1f, 0.75f}, {0.6f, 0.5f}, {0.65f, 0.75f}, {0.2f, 1}};
  for (const auto& [seconds, speed] : steps) {
    pace.Update(seconds);
    EXPECT_NEAR(pace.currentSpeed(), speed, 1e-3);
  }
  EXPECT_FALSE(pace.HasDelay());
}

TEST(Spline, AMoverStopsOnceAtEachNodeWithAnEvent) {
  const auto spline = std::make_shared<CatchFishFishMoveInterpolator>();
  for (int16_t node = 0; node < 4; ++node) {
    spline->splineDataArray.push_back({.pos = {100 * node, 0, 0}, .timeScaling = 1, .nodeID = node});
  }
  spline->nodeArray = {{}, {CatchFishMoveEventType::STAY, 1500}, {CatchFishMoveEventType::LAUGH, 3}};
  spline->hasMIEvent = true;
  spline->sampleMaxDistance = 120;
  auto& mover = Object::Create("Fish").AddComponent<CatchFishMove>();
  mover.ResetController(spline, 1, 0, 0.8f);

  // The mover covers 100 a second between stops. It stays at 100 from second 1 to 2.5, then laughs
  // at 200 from 3.5 for 3 * 0.8 = 2.4 seconds, until 5.9. The fourth step ends at 6.4, half a
  // second further on, at 250.
  const struct {
    float seconds, x;
    CatchFishControllerEvent event;
  } steps[] = {{0.5f, 50, CatchFishControllerEvent::NONE},
               {1.9f, 100, CatchFishControllerEvent::NONE},
               {3.3f, 200, CatchFishControllerEvent::ACTIVE_LAUGH},
               {0.7f, 250, CatchFishControllerEvent::DEACTIVE_LAUGH},
               {5, 300, CatchFishControllerEvent::DEACTIVE_LAUGH}};
  for (const auto& step : steps) {
    mover.UpdateByMgr(step.seconds);
    EXPECT_NEAR(mover.pos.x, step.x, 5);
    EXPECT_EQ(mover.ctrlEvent, step.event);
  }
}

}  // namespace
}  // namespace hall

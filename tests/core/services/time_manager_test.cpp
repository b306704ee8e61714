/*
 * Checks in which passes timers fire. Run steps the world and then calls frameHandle, once per
 * pass, while callbacks made by Note record the number of the current pass. The fixture is itself
 * the Tracked owner of those callbacks, so a test can end its timers by expiring it.
 */
#include "core/services/time_manager.h"

#include <gtest/gtest.h>

#include "engine/scene/world.h"

namespace hall {
namespace {

using Passes = std::vector<int>;

class TimersTest : public testing::Test, public Tracked {
 protected:
  TimerCallback Note(int sign = 1) {
    return {*this, [this, sign] { fired_.push_back(sign * pass_); }};
  }

  // The passes in which something fired; an end callback counts negative.
  Passes Run(int passes, float secondsEach = 0.15f) {
    for (pass_ = 1; pass_ <= passes; ++pass_) {
      The<World>().Step(secondsEach);
      TimeManager::frameHandle();
    }
    // Hands over the record and leaves it empty, so the next Run starts afresh.
    return std::exchange(fired_, {});
  }

  int pass_ = 0;
  Passes fired_;
};

TEST_F(TimersTest, FrameTimersCountPasses) {
  // Both kinds of timer draw their keys from one sequence.
  EXPECT_EQ(TimeManager::frameTimer()->Key(), 10001);
  EXPECT_EQ(TimeManager::clockTimer()->Key(), 10002);
  TimeManager::frameTimer()->add(0, 3, Note(), Note(-1));
  EXPECT_EQ(Run(6), (Passes{1, 2, 3, -3}));
  TimeManager::frameTimer()->add(2, 0, Note());
  // A delay of 2 fires in every second pass from the third on, and a count of 0 repeats without
  // end.
  EXPECT_EQ(Run(8), (Passes{3, 5, 7}));
}

TEST_F(TimersTest, ClockTimersStepInSinglePrecision) {
  // Rounding is part of what is expected: for 0.5 the gaps are 5, 5 and 6 passes, and for 0.1 the
  // fourth pass is skipped. Summing in double could move them.
  const std::tuple<float, int, Passes> cases[] = {{0.5f, 22, {6, 11, 16, 22}},
                                                  {1.0f, 43, {11, 21, 32, 43}},
                                                  {2.0f, 42, {21, 42}},
                                                  {0.1f, 6, {1, 2, 3, 5, 6}}};
  for (const auto& [delay, passes, expected] : cases) {
    TimeManager::clockTimer()->add(delay, 0, Note());
    EXPECT_EQ(Run(passes), expected) << delay;
    // These timers are endless and would otherwise fire into the next case.
    TimeManager::RemoveTimer();
  }
  TimeManager::clockTimer()->add(0, 2, Note(), Note(-1));
  EXPECT_EQ(Run(9, 0.04f), (Passes{1, 4, -4}));
}

TEST_F(TimersTest, CallbacksMayRemoveAndRearm) {
  const auto older = TimeManager::frameTimer();
  older->add(0, 0, Note(100));
  const auto timer = TimeManager::frameTimer();
  timer->add(0, 1,
             {*this,
              [&] {
                TimeManager::RemoveTimer(older->Key());
                timer->add(0, 1, Note());
              }},
             Note(-1));
  // The newer timer runs first, so the older one never records 100. Rearming inside the callback
  // also drops the old end callback, and the new one waits for pass 2.
  EXPECT_EQ(Run(4), Passes{2});
}

TEST_F(TimersTest, ATimerEndsWithItsOwner) {
  const auto timer = TimeManager::clockTimer();
  timer->add(0, 0, Note());
  Expire();
  EXPECT_EQ(Run(2), Passes{});
  EXPECT_TRUE(timer->isOver());
}

}  // namespace
}  // namespace hall

/*
 * Runs the countdown in fixed steps of world time and checks the label, the end and what is
 * hidden. Two forms are covered: one calls back a function given with the time, the other
 * overrides a method and can be given up. SetStarTime starts or restarts a count, and stepping the
 * world moves it on while its object is active.
 */
#include "games/arcade/common/arcade_countdown.h"

#include <gtest/gtest.h>

#include "engine/scene/world.h"
#include "engine/widgets/label.h"

namespace hall {
namespace {

// The request form: it asks when the time is up, unless the player has given the count up.
struct AskingCountDown : ArcadeCountDown {
  int asked = 0;
  bool given = false;

 protected:
  // Counts the calls, so a repeated end would show.
  void TimeUp() override { ++asked; }
  bool GivenUp() const override { return given; }
};

class ArcadeCountDownTest : public testing::Test {
 protected:
  static void Wait(float seconds) {
    // The slack of 0.001 keeps rounding in the sum from adding a step: 0.95 seconds are 19 steps.
    for (float waited = 0; waited < seconds - 0.001f; waited += 0.05f) The<World>().Step(0.05f);
  }

  ArcadeCountDownTest() {
    Object& label = Object::Create("seconds");
    countDown_.countDown = &label.AddComponent<Label>();
  }

  std::string shown() const { return std::string(countDown_.countDown->text()); }

  // Made before the constructor's body, which gives it its label.
  CallbackCountDown& countDown_ = Object::Create("countdown").AddComponent<CallbackCountDown>();
};

TEST_F(ArcadeCountDownTest, ShowsTheWholeSecondsLeftAndCallsBackOnceAfterHiding) {
  int called = 0;
  bool hiddenFirst = false;
  countDown_.SetStarTime(5, [&] {
    ++called;
    // Noted inside the callback, since afterwards the order of hiding and calling could not be
    // told.
    hiddenFirst = !countDown_.object().activeSelf();
  });
  EXPECT_EQ(shown(), "5");
  Wait(0.95f);
  // Seconds are rounded up: with 4.05 left it shows 5, with 3.95 left it shows 4.
  EXPECT_EQ(shown(), "5");
  Wait(0.1f);
  EXPECT_EQ(shown(), "4");
  Wait(4);
  EXPECT_EQ(called, 1);
  EXPECT_TRUE(hiddenFirst);
  Wait(3);
  EXPECT_EQ(called, 1);
}

TEST_F(ArcadeCountDownTest, HiddenEarlyItFreezesAndAZeroCountEndsOnTheNextFrame) {
  int called = 0;
  countDown_.SetStarTime(3, [&] { ++called; });
  Wait(1);
  countDown_.object().SetActive(false);
  Wait(5);
  EXPECT_EQ(called, 0);
  EXPECT_EQ(shown(), "2");

  // Restarting shows the hidden object again and replaces the old count. Even a zero count waits
  // for a step, so the callback does not run inside SetStarTime.
  countDown_.SetStarTime(0, [&] { ++called; });
  EXPECT_EQ(shown(), "0");
  EXPECT_TRUE(countDown_.object().activeSelf());
  Wait(0.05f);
  EXPECT_EQ(called, 1);
  EXPECT_FALSE(countDown_.object().activeSelf());
}

TEST_F(ArcadeCountDownTest, TheRequestFormShowsTwoDigitsOnItsParentAndAsksUnlessGivenUp) {
  Object& panel = Object::Create("panel");
  Object& clock = Object::Create("clock", &panel);
  auto& asking = clock.AddComponent<AskingCountDown>();
  asking.countDown = &Object::Create("digits", &clock).AddComponent<Label>();
  // With showsParent the panel is shown and hidden in place of the clock's own object.
  asking.showsParent = asking.twoDigits = true;
  asking.SetStarTime(12);
  EXPECT_EQ(asking.countDown->text(), "12");
  Wait(3);
  EXPECT_EQ(asking.countDown->text(), "09");
  Wait(9.1f);
  EXPECT_EQ(asking.asked, 1);
  EXPECT_FALSE(panel.activeSelf());
  EXPECT_TRUE(clock.activeSelf());

  asking.SetStarTime(12);
  asking.given = true;
  // Giving up hides the panel on the next step, and the 15 seconds after it bring no second
  // request.
  Wait(0.05f);
  EXPECT_FALSE(panel.activeSelf());
  Wait(15);
  EXPECT_EQ(asking.asked, 1);
  EXPECT_EQ(asking.Shown(0), "00");
}

}  // namespace
}  // namespace hall

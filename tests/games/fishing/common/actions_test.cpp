/*
 * Tests the timed actions that move, turn and fade things in the fishing games, by stepping them
 * by hand and reading their public results. Sequencing is checked through diary-writing parts,
 * whose start, updates and stop form one string, so that order and progress are compared together.
 * Effects and paths are checked by their values at chosen moments.
 */
#include <gtest/gtest.h>

#include <limits>
#include <numbers>

#include "games/fishing/common/actions/effects.h"
#include "games/fishing/common/actions/paths.h"

namespace hall {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

void ExpectAt(Vec2 actual, Vec2 wanted, float within = 0.01f) {
  // A NaN distance fails this comparison too, so a position that is not a number can't slip
  // through.
  EXPECT_LE(glm::distance(actual, wanted), within) << actual.x << ", " << actual.y;
}

// Returns a reference to the action it was given, even a temporary one, so a result from a
// temporary must be read within the same expression.
template <class T>
T& After(T&& action, float seconds) {
  action.Start();
  action.Step(seconds);
  return action;
}

// Writes what happens to it into a shared diary.
class Diarist : public CFActionInterval {
 public:
  Diarist(char name, float seconds, std::string& diary)
      : CFActionInterval(seconds), name_(name), diary_(diary) {}
  void Start() override { diary_ += fmt::format("{}< ", name_); }
  void Update(float t) override { diary_ += fmt::format("{}{:.2f} ", name_, t); }
  void Stop() override { diary_ += fmt::format("{}> ", name_); }

 private:
  char name_;
  std::string& diary_;
};

class Actions : public testing::Test {
 protected:
  std::shared_ptr<Diarist> Part(char name, float seconds) {
    return std::make_shared<Diarist>(name, seconds, diary_);
  }
  std::string Step(CFAction& action, float seconds) {
    action.Step(seconds);
    // Empties the diary as it hands it over, so each expectation sees only what its own step
    // wrote.
    return std::exchange(diary_, {});
  }

 private:
  std::string diary_;
};

TEST_F(Actions, ProgressFollowsThePlaySpeedAndIsCappedOnlyAbove) {
  const auto action = Part('a', 2);
  EXPECT_EQ(Step(*action, 0.5f), "a0.25 ");
  action->playSpeed = -2;
  // Elapsed time goes from 0.5 to -0.5 s, and over 2 s that is -0.25. At speed 10 the next step
  // reaches 4.5 s, which is capped to 1.
  EXPECT_EQ(Step(*action, 0.5f), "a-0.25 ");
  EXPECT_FALSE(action->IsDone());
  action->playSpeed = 10;
  EXPECT_EQ(Step(*action, 0.5f), "a1.00 ");
  EXPECT_TRUE(action->IsDone());
  // An action of no length is at its end at once, with no division by zero.
  EXPECT_EQ(Step(*Part('z', 0), 0), "z1.00 ");
}

TEST_F(Actions, ASequenceFinishesEachPartBeforeTheNextInBothDirections) {
  CFActionSequence sequence({Part('a', 1), Part('b', 3), nullptr, Part('d', 5)});
  sequence.Start();
  EXPECT_EQ(Step(sequence, 0.8f), "a< a0.80 ");
  // At 2 s in all, a has had its 1 s and b 1 of its 3. Stepping back to 0.5 s then closes b and
  // starts a again.
  EXPECT_EQ(Step(sequence, 1.2f), "a1.00 a> b< b0.33 ");
  EXPECT_EQ(Step(sequence, -1.5f), "b1.00 b> a< a0.50 ");
  // A null is accepted after two parts, but not as the second one.
  EXPECT_THROW(CFActionSequence({Part('a', 1), nullptr, Part('c', 1)}), std::invalid_argument);
}

TEST_F(Actions, OneLongStepRunsThroughThePartsThatItJumps) {
  CFActionSequence sequence({Part('a', 1), Part('b', 1), Part('c', 2)});
  sequence.Start();
  EXPECT_EQ(Step(sequence, 3), "a< a1.00 a> b< b1.00 a> b> c< c0.50 ");
}

TEST_F(Actions, ACallbackAtTheEndRunsOnceWithItsSpeedAndTag) {
  std::vector<int> tags;
  const auto call = std::make_shared<CFActionFunc2>([&](float, int tag) { tags.push_back(tag); });
  call->SetTag(7);
  CFActionSequence sequence({Part('a', 1), call});
  After(sequence, 0.9f);
  EXPECT_TRUE(tags.empty());
  sequence.Step(0.2f);
  sequence.Step(0.2f);
  EXPECT_EQ(tags, std::vector{7});
  EXPECT_TRUE(sequence.IsDone());
}

TEST_F(Actions, ARepeatStartsItsActionAgain) {
  CFActionRepeatForever repeat(Part('a', 1));
  // The repeat itself was not started, so the only start in the diary is the one after the end.
  EXPECT_EQ(Step(repeat, 1), "a1.00 a> a< ");
}

TEST(Effects, ReachTheirValues) {
  ExpectAt(After(CFActionMoveBy(2, {10, 10}, {20, 0}), 1).position, {20, 10});
  // Halfway along a cubic curve the inner points weigh 3/8 each and the ends 1/8, which gives x =
  // 37.5 + 12.5 and y = 37.5 + 37.5.
  ExpectAt(After(CFActionBezierBy(2, {0, 0}, {0, 100}, {100, 100}, {100, 0}), 1).position, {50, 75});
  ExpectAt(After(CFActionScaleBy(1, {1, 1}, {2, 2}), 1).scale, {3, 3});
  EXPECT_NEAR(After(CFActionRotateTo(1, -4, 1), 0).angle, 4 - kPi, 1e-4);
  EXPECT_NEAR(After(CFActionRotateTo(1, 0.5f, 3), 1).angle, 3 - kPi, 1e-4);
  EXPECT_FLOAT_EQ(After(CFActionRotateRepeatForever(1, 0.5f), 0.001f).angle, 1.5f);
  EXPECT_FLOAT_EQ(After(CFActionFadeOut(0.3f, 300), 0.15f).color, 127.5f);
}

TEST(Effects, AFlashBlinksOnUnscaledTime) {
  CFActionFlash flash(1, 0.25f);
  flash.playSpeed = 2;
  std::string seen;
  while (!flash.IsDone()) {
    flash.Step(0.125f);
    seen += flash.visible() ? '*' : '.';
  }
  // Double speed ends the flash after four steps, 0.5 s of real time, while the blink still turns
  // every 0.25 s of it.
  EXPECT_EQ(seen, "*..*");
}

TEST(Paths, AStraightPathKeepsItsSpeedAndPredictsUpToItsEnd) {
  CFActionFishMoveLinear path(100, {0, 0}, {300, 400});
  // The path is 500 long and takes 5 s at speed 100, so 2.5 s is its middle.
  ExpectAt(After(path, 2.5f).position, {150, 200});
  EXPECT_NEAR(path.angle, 0.9273f, 1e-4);
  ExpectAt(path.FishMoveTo(9), {300, 400});
  EXPECT_FLOAT_EQ(CFActionFishMoveLinear(1, {400, 300}, {100, 300}).angle, kPi);
}

TEST(Paths, ACurveIsSwumAtAnEvenSpeed) {
  // Evaluated rather than sampled, this curve would start at a crawl.
  CFActionFishMoveBezier path(90, {0, 0}, {0, 0}, {0, 0}, {270, 0});
  // Evaluated directly, a third of the way would give 270 / 27 = 10 instead of 90.
  ExpectAt(After(path, 1).position, {90, 0}, 5);
  ExpectAt(path.FishMoveTo(1), {180, 0}, 15);
  path.playSpeed = 0;
  ExpectAt(path.FishMoveTo(1), path.position);
  // Progress below zero or not a number falls back to the start of the curve.
  for (const float progress : {-3.0f, std::numeric_limits<float>::quiet_NaN()}) {
    path.Update(progress);
    ExpectAt(path.position, {0, 0});
  }
}

TEST(Paths, ACurveDoesNotSpinWhereItsHeadingWrapsRound) {
  CFActionFishMoveBezier path(100, {900, 300}, {500, 400}, {100, 300});
  // The fish swims left, where headings jump between pi and -pi; blending across that jump would
  // pass through 0 and turn it right round.
  for (After(path, 0.1f); !path.IsDone(); path.Step(0.01f)) ASSERT_GT(std::abs(path.angle), 2.8f);
}

TEST(Paths, ASequencePredictsFromTheStartOfItsCurrentPart) {
  CFActionSequence sequence({std::make_shared<CFActionDelay>(3),
                             std::make_shared<CFActionFishMoveLinear>(100, Vec2(0), Vec2(900, 0))});
  After(sequence, 3).Step(1);
  // The linear part has run 1 s, so 2 s ahead is 3 s at speed 100; the delay's seconds don't
  // count.
  ExpectAt(sequence.FishMoveTo(2), {300, 0});
}

TEST(Paths, ABulletBouncesOffEveryEdge) {
  const struct {
    Vec2 start;
    float heading;
    Vec2 end;
    float endHeading;
  } cases[] = {{{10, 100}, kPi, {10, 100}, 0},
               {{1330, 100}, 0, {1318, 100}, kPi},
               {{50, 745}, kPi / 2, {50, 735}, -kPi / 2},
               {{50, 5}, -kPi / 2, {50, 15}, kPi / 2}};
  for (const auto& flight : cases) {
    CFActionBulletMove bullet(flight.start, flight.heading, 1000);
    // Each flight covers 20 units and what passes an edge is folded back: 1330 + 20 is 16 beyond
    // 1334, so it ends at 1318.
    ExpectAt(After(bullet, 0.02f).position, flight.end);
    EXPECT_FLOAT_EQ(bullet.angle, flight.endHeading);
  }
}

}  // namespace
}  // namespace hall

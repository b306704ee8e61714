/*
 * Plays tweens on a box in a UI stage and checks where it stands, which callbacks ran and which
 * tweens are still alive. RunFor and Frame move time on, and Note makes callbacks that add a word
 * to heard, so one string shows both which callbacks ran and in what order. Most tweens take the
 * fixture as their owner; the lifetime test uses a separate owner so that it can end it early.
 * Later tests of the file do the same with tween components, which sit on the box and are steered
 * through their fields.
 */
#include "engine/animation/tween.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "engine/animation/tween_components.h"
#include "tests/support/faults.h"
#include "tests/support/ui_stage.h"

namespace hall {
namespace {

constexpr float kClose = 0.01f;

class TweenTest : public UiStage {
 protected:
  // Linear, so that a position can be worked out from the time: a quarter of the way in time is a
  // quarter of the distance. The slide starts from wherever the box is when it begins.
  Tween Slide(float x, float seconds) { return Tween::LocalMoveX(*this, box, x, seconds).Ease(Ease::Linear); }
  float X() const { return box.localPosition().x; }

  Object& box = Block(root, "Box");
};

TEST(Ease, HasTheStandardShapes) {
  // The values follow from the usual formulas: InOutQuint at 0.25 is 16 × 0.25^5 = 0.0156. OutBack
  // and OutElastic rightly pass 1 on the way, and Step stays at 0 until the very end.
  const struct {
    Ease ease;
    float at, value;
  } kCases[] = {{Ease::OutQuad, 0.5f, 0.75f},
                {Ease::InCubic, 0.5f, 0.125f},
                {Ease::InOutQuint, 0.25f, 0.0156f},
                {Ease::OutSine, 0.5f, 0.7071f},
                {Ease::InExpo, 0.5f, 0.0313f},
                {Ease::OutCirc, 0.5f, 0.8660f},
                {Ease::OutBack, 0.5f, 1.0877f},
                {Ease::OutBounce, 0.5f, 0.7656f},
                {Ease::InBounce, 0.1f, 0.0119f},
                {Ease::OutElastic, 0.5f, 1.0156f},
                {Ease::Step, 0.99f, 0}};
  for (const auto& c : kCases) EXPECT_NEAR(Eased(c.ease, c.at), c.value, 1e-3) << static_cast<int>(c.ease);
}

TEST(ValueCurve, PassesThroughItsPointsWithoutOvershoot) {
  // The points are given out of order on purpose; the curve has to sort them by time.
  const ValueCurve curve({{1, 1}, {0, 0}, {0.2f, 1.2f}});
  EXPECT_FLOAT_EQ(curve.Evaluate(0.2f), 1.2f);
  // Past the last point the curve holds that point's value.
  EXPECT_EQ(curve.Evaluate(7), 1);
  // The peak is the point at 1.2; a smooth curve that swung past it between points would fail
  // here.
  for (float time = 0; time < 1; time += 0.01f) EXPECT_LE(curve.Evaluate(time), 1.2001f);
  EXPECT_FLOAT_EQ(ValueCurve({{0, 0}, {1, 1}}).Evaluate(0.3f), 0.3f);
}

TEST_F(TweenTest, StartsFromWhatItFindsAfterItsDelayAndEndsOnTime) {
  Tween::LocalMoveX(*this, box, 200, 1).Delay(0.5f).OnStart(Note("start")).OnComplete(Note("done"));
  RunFor(0.25f);
  // Moved during the delay, so the tween must start from 100, not from 0. Half a second into its
  // run the default ease has covered three quarters: 100 + 0.75 × 100 = 175. The 7 shows that y is
  // left alone, and an inactive box still moves.
  box.SetLocalPosition({100, 7, 0});
  box.SetActive(false);
  RunFor(0.75f);
  EXPECT_NEAR(X(), 175, kClose);
  RunFor(0.5f);
  EXPECT_EQ(box.localPosition(), Vec3(200, 7, 0));
  EXPECT_EQ(heard, "start done");
  EXPECT_EQ(Tween::LiveCount(), 0u);
}

TEST_F(TweenTest, EndsSilentlyWithItsOwnerItsTargetOrAKill) {
  auto owner = std::make_unique<Tracked>();
  Object& doomed = Block(root, "Doomed");
  Tween::LocalMoveX(*owner, box, 100, 1).OnComplete(Note("owner"));
  Tween::Scale(*this, doomed, 2.0f, 1).OnComplete(Note("target"));
  Tween::Fade(*this, root, 0, 1).OnComplete(Note("killed"));
  // Without a target there is nothing to play, and the completion is not called either.
  Tween::Fade(*this, nullptr, 0, 1).OnComplete(Note("missing"));
  Tween::After(*this, 1, Note("survivor"));
  RunFor(0.5f);
  const float stoppedAt = X();
  owner.reset();
  doomed.Destroy();
  // Ends the fade of root but not the survivor, which has an owner and no target.
  Tween::KillTarget(root);
  RunFor(1);
  EXPECT_EQ(heard, "survivor");
  EXPECT_EQ(X(), stoppedAt);
}

TEST_F(TweenTest, ACompletionMayKillAllAndStartAnother) {
  Tween::After(*this, 0.1f, [&] {
    // Both waits fall due in the same frame. The first to run kills the second before its
    // callback, and the one started here waits for the next frame even with no delay.
    Tween::KillAll();
    Tween::After(*this, 0, Note("next"));
  });
  Tween::After(*this, 0.1f, Note("killed"));
  RunFor(0.1f);
  EXPECT_EQ(heard, "");
  Frame();
  EXPECT_EQ(heard, "next");
}

TEST_F(TweenTest, OneThatThrowsIsReportedOnceAndDropped) {
  const CaughtFaults faults;
  Tween::Value(*this, 0.0f, 1.0f, 1, [](float) { throw std::runtime_error("broken"); });
  Slide(60, 1);
  RunFor(1);
  // The callback would throw in each frame; one line shows that the tween was dropped after the
  // first, and the slide beside it still arrives.
  EXPECT_EQ(faults.lines.size(), 1u);
  EXPECT_EQ(X(), 60);
}

TEST_F(TweenTest, LoopsAloneAndAsASequence) {
  const struct {
    LoopMode mode;
    float inSecondPass, end;
  } kCases[] = {{LoopMode::Restart, 25, 100}, {LoopMode::Yoyo, 75, 0}, {LoopMode::Incremental, 125, 200}};
  // After 1.25 s the second pass is a quarter done: Restart is at 25, Yoyo at 100 - 25 = 75,
  // Incremental at 100 + 25 = 125. The sequence covers the same way in two halves, so both forms
  // share the numbers.
  for (const auto& c : kCases) {
    for (const bool sequence : {false, true}) {
      box.SetLocalPosition({});
      const Tween tween =
          sequence ? Tween::Sequence(*this).Append(Slide(50, 0.5f)).Append(Slide(100, 0.5f)) : Slide(100, 1);
      tween.Loops(2, c.mode).OnLoop(Note("pass")).OnComplete(Note("done"));
      RunFor(1.25f);
      EXPECT_NEAR(X(), c.inSecondPass, kClose);
      RunFor(0.75f);
      EXPECT_NEAR(X(), c.end, kClose);
      // OnLoop is called at the end of the last pass too, before the completion.
      EXPECT_EQ(TakeHeard(), "pass pass done");
    }
  }
  const Tween endless = Slide(0, 0.1f).Loops(Tween::kEndless);
  RunFor(5);
  EXPECT_TRUE(endless.IsPlaying());
}

TEST_F(TweenTest, ASequenceRunsItsPartsInOrderEvenInOneLongFrame) {
  const Tween sequence = Tween::Sequence(*this)
                             .AppendCallback(Note("first"))
                             .Append(Slide(100, 1).OnComplete(Note("slid")))
                             .Join(Tween::Scale(*this, box, 2.0f, 0.5f).OnComplete(Note("grown")))
                             .AppendInterval(1)
                             .Append(Slide(30, 1))
                             .InsertCallback(1.5f, Note("inserted"))
                             .OnComplete(Note("done"));
  // The slide, the interval and the second slide take a second each. The joined scale runs beside
  // the first slide and the inserted callback falls within the interval, so neither adds length.
  EXPECT_EQ(sequence.Duration(), 3);
  // The parts belong to the sequence and do not count as live tweens of their own.
  EXPECT_EQ(Tween::LiveCount(), 1u);
  RunFor(0.75f);
  EXPECT_EQ(TakeHeard(), "first grown");
  // Jumps to the end, yet the callbacks still to come run in the order of their times: slid at 1,
  // inserted at 1.5, then done.
  sequence.Complete();
  EXPECT_EQ(heard, "slid inserted done");
  EXPECT_EQ(X(), 30);
  EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenTest, ALoopingSequenceRepeatsItsCallbacks) {
  Tween::Sequence(*this).AppendCallback(Note("a")).AppendInterval(0.5f).AppendCallback(Note("b")).Loops(2);
  RunFor(2);
  EXPECT_EQ(heard, "a b a b");
}

TEST_F(TweenTest, TurnsTheShortWayOrAllTheWay) {
  const struct {
    RotateMode mode;
    // All start at 10. Shortest turns back 40 to 330, so halfway is -10, read as 350; Beyond360
    // goes the full 440, halfway 230; By adds -360, halfway -170, read as 190.
    float to, halfway;
  } kCases[] = {
      {RotateMode::Shortest, 330, 350}, {RotateMode::Beyond360, 450, 230}, {RotateMode::By, -360, 190}};
  for (const auto& c : kCases) {
    box.SetLocalEulerAngles({0, 0, 10});
    Tween::LocalRotate(*this, box, {0, 0, c.to}, 1, c.mode).Ease(Ease::Linear);
    RunFor(0.5f);
    EXPECT_NEAR(box.localEulerAngles().z, c.halfway, kClose);
    Tween::KillAll();
  }
}

TEST_F(TweenTest, AKeptOnePlaysBothWaysAgain) {
  // Keep lets the tween be played again after it has ended, and Pause holds it until it is told
  // which way to go.
  const Tween tween = Slide(220, 0.4f).Keep().Pause();
  RunFor(1);
  EXPECT_EQ(X(), 0);
  for (int round = 0; round < 2; ++round) {
    tween.PlayForward();
    RunFor(1);
    EXPECT_EQ(X(), 220);
    tween.PlayBackwards();
    RunFor(1);
    EXPECT_EQ(X(), 0);
  }
}

TEST_F(TweenTest, ShakesAndPunchesEndWhereTheyBegan) {
  box.SetLocalPosition({40, 0, 0});
  Tween::ShakePosition(*this, box, {.strength = {8, 8, 0}}, 0.6f);
  Tween::PunchScale(*this, box, Vec3(2), 0.6f);
  float farthest = 0, largest = 0;
  // The frames have to outlast the 0.6 s, so that the last checks see both tweens ended and the
  // box exactly as it was.
  for (int frame = 0; frame < 40; ++frame) {
    Frame();
    farthest = std::max(farthest, std::abs(X() - 40));
    largest = std::max(largest, box.localScale().x);
  }
  EXPECT_GT(farthest, 1);
  EXPECT_LE(farthest, 8);
  // A punch of 2 on a scale of 1 peaks near 3.
  EXPECT_NEAR(largest, 3, 0.1f);
  EXPECT_EQ(box.localPosition(), Vec3(40, 0, 0));
  EXPECT_EQ(box.localScale(), Vec3(1));
}

// A path from where the box is found, through a corner, at an even pace: halfway in time is halfway along,
// which on two equal legs is the corner itself; the curve rounds the corner without passing far outside it.
TEST_F(TweenTest, APathPassesItsPointsAtAnEvenPaceAndEndsOnTheLast) {
  box.SetLocalPosition({0, 0, 5});
  Tween::LocalPath(*this, box, {{100, 0, 5}, {100, 100, 5}}, 1).Delay(0.5f).Ease(Ease::Linear);
  RunFor(0.25f);
  box.SetLocalPosition({0, 0, 5});
  float farthest = 0;
  // At sixty frames a second these are 0.75 s: the remaining 0.25 s of delay and half of the path.
  for (int frame = 0; frame < 45; ++frame) {
    Frame();
    farthest = std::max(farthest, X());
  }
  EXPECT_NEAR(box.localPosition().x, 100, 2);
  EXPECT_NEAR(box.localPosition().y, 0, 2);
  EXPECT_LE(farthest, 112);
  RunFor(1);
  EXPECT_EQ(box.localPosition(), Vec3(100, 100, 5));
  // A path without points leaves the box where it is.
  Tween::LocalPath(*this, box, {}, 0.5f);
  RunFor(1);
  EXPECT_EQ(box.localPosition(), Vec3(100, 100, 5));
}

TEST_F(TweenTest, AComponentWaitsPlaysReversesAndKeepsOneFinishAction) {
  auto& tween = box.AddComponent<PositionTween>();
  tween.from = {10, 0, 0};
  tween.to = {110, 0, 0};
  tween.delay = 0.5f;
  tween.SetOnFinished(*this, Note("replaced"));
  tween.SetOnFinished(*this, Note("finished"));
  RunFor(0.25f);
  // The starting value is shown during the delay already; the box itself stood at 0.
  EXPECT_EQ(X(), 10);
  RunFor(0.75f);
  EXPECT_NEAR(X(), 60, kClose);
  RunFor(0.5f);
  // The component switches itself off when it finishes.
  EXPECT_FALSE(tween.enabled());

  tween.to.x = 300;
  tween.PlayForward();
  // Already at its end, it shows the changed target at once instead of travelling there.
  EXPECT_EQ(X(), 300);
  tween.PlayReverse();
  RunFor(1.5f);
  EXPECT_EQ(X(), 10);
  EXPECT_EQ(heard, "finished finished");
}

TEST_F(TweenTest, AComponentPingPongsAndMayRestartFromItsFinishAction) {
  auto& pulse = box.AddComponent<AlphaTween>();
  pulse.to = 0;
  pulse.style = TweenComponent::Style::PingPong;
  auto& grow = box.AddComponent<ScaleTween>();
  grow.to = Vec3(5);
  grow.SetOnFinished(*this, [&] { grow.Restart(); });
  RunFor(1.25f);
  // The fade reached 0 after one second and is a quarter of the way back. The scale restarted at
  // that moment, so it is a quarter of the way from 1 to 5.
  EXPECT_NEAR(box.GetComponent<Widget>()->alpha(), 0.25f, kClose);
  EXPECT_NEAR(box.localScale().x, 2, kClose);
}

}  // namespace
}  // namespace hall

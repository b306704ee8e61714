/*
 * Drives the small UI helpers on a test stage: pointer events, a row that moves into place, a
 * model's random clips and a wrapper round an animator. Each test builds its own nodes, lets time
 * run and then looks at the end state.
 */
#include "engine/animation/clip.h"
#include "tests/support/ui_stage.h"
#include "ui/helpers/animator_wrapper.h"
#include "ui/helpers/model_control.h"
#include "ui/helpers/moveble_model.h"
#include "ui/helpers/pointer_helpers.h"

namespace hall {
namespace {

using Helpers = UiStage;

TEST_F(Helpers, TheRelayHearsTapsAndDrags) {
  Object& pad = Block(root, "Pad");
  EventTriggerListener::Get(pad).onDown.Add(*this, Note("down"));
  EventTriggerListener::Get(pad).onUp.Add(*this, Note("up"));
  EventTriggerListener::Get(pad).onClick.Add(*this, Note("click"));
  Tap({0, 0});
  EXPECT_EQ(TakeHeard(), "down up click");
  EventTriggerListener::Get(pad).onBeginDrag.Add(*this, Note("drag"));
  Drag({0, 0}, {40, 0});
  // The click handler is still attached, so this also shows that a press which turns into a drag
  // doesn't count as a click.
  EXPECT_EQ(TakeHeard(), "down drag up");
}

TEST_F(Helpers, ARowOfCardsArrivesExactlyWhereverItStarts) {
  Object& row = Node(root, "Row");
  for (int card = 0; card < 3; ++card) Node(row, "Card");
  auto& mover = row.AddComponent<MovebleModel>();
  mover.operatePos = {245, 100, 0};
  // Starts at the origin, below it to the left, and above with a depth of 5; all must end on the
  // same point, with the depth back at 0.
  for (const Vec3 start : {Vec3(0), Vec3(-200, -100, 0), Vec3(30, 300, 5)}) {
    row.SetLocalPosition(start);
    mover.MoveToFront();
    RunFor(1.5f);
    EXPECT_EQ(row.position(), Vec3(200, 100, 0));
    EXPECT_EQ(mover.movingtype, MovebleModel::MoveType::None);
  }
}

TEST_F(Helpers, ARandomClipPlaysOutBeforeTheFigureStandsAgain) {
  auto& model = Node(root, "Model").AddComponent<ModelControl>();
  auto& player = model.object().Get<ClipPlayer>();
  const auto clip = std::make_shared<Clip>();
  clip->length = 1;
  player.clips = {{"bow", clip}, {"stand", clip}};
  model.PlayRandom();
  RunFor(0.6f);
  // Called 0.6 seconds into a clip of 1 second, it must not start the clip anew: the time stays
  // above 0.5. Another 0.6 seconds take it past the end, and the model returns to "stand".
  model.PlayRandom();
  EXPECT_EQ(player.current(), "bow");
  EXPECT_GT(player.time(), 0.5f);
  RunFor(0.6f);
  EXPECT_EQ(player.current(), "stand");
}

TEST_F(Helpers, TheWrapperReachesOnlyWhatItMay) {
  struct Strict : AnimatorWrapper {
    explicit Strict(Animator* animator) : AnimatorWrapper(animator) {
      CheckParameter = true;
      Parameters = {AnimParam::Id("Crouch")};
    }
  };
  auto& animator = Node(root, "Figure").AddComponent<Animator>();
  Strict wrapper(&animator);
  wrapper.SetCrouch(true);
  EXPECT_TRUE(animator.GetBool("beCrouching"));
  EXPECT_EQ(animator.GetInteger("CrouchType"), 0);

  // The wrapper keeps a pointer to the animator. Once the frame has passed and the animator is
  // gone, setting must do nothing and asking must give false.
  animator.object().Destroy();
  Frame();
  wrapper.SetStand(true);
  EXPECT_FALSE(wrapper.GetBool("beCrouching") || wrapper.Enabled());
}

}  // namespace
}  // namespace hall

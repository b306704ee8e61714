#include "engine/animation/clip.h"

#include <functional>

#include "engine/animation/animator.h"
#include "engine/animation/register.h"
#include "engine/base/json.h"
#include "engine/base/type.h"
#include "engine/widgets/sprite.h"
#include "tests/support/faults.h"
#include "tests/support/ui_stage.h"

namespace hall {
namespace {

constexpr float kClose = 0.01f;

class ClipTest : public UiStage {
 protected:
  ClipTest() {
    RegisterAnimation(The<Types>());
    The<Types>().Add<Sprite>();
    player.clips = {
        {"Idle",
         Read(
             R"({"length": 1, "loop": true, "tracks": [{"path": "Arm", "field": "position.y", "values": [0, 10]}]})")},
        {"Hit", Read(R"({"length": 0.5, "marks": [{"time": 0, "name": "begin"}, {"time": 0.5, "name": "end"}],
                         "tracks": [{"path": "Arm", "field": "position.x", "values": [100, 200]}]})")},
        {"Dead", Read("{}")}};
    player.onFinish.Add(*this, [this](const std::string& name) { Note(name)(); });
  }

  static ClipPtr Read(std::string_view json) { return std::make_shared<Clip>(ParseJson(json)->As<Clip>()); }

  Object& fish = Node(root, "Fish");
  Object& arm = Node(fish, "Arm", {5, 0});
  Sprite& sprite = arm.AddComponent<Sprite>();
  Animator& player = fish.AddComponent<Animator>();
};

TEST_F(ClipTest, MovesTransformsColoursAndDeclaredFields) {
  player.clips["All"] = Read(R"({"tracks": [
    {"path": "Arm", "field": "position", "times": [0, 2], "values": [[0, 0], [20, 40]], "relative": true},
    {"path": "Arm", "field": "scale", "values": [1, 3], "ease": "InQuad"},
    {"path": "Arm", "field": "rotation.z", "values": [0, 500]},
    {"path": "Arm", "field": "color", "values": ["#000000", "#ff0000"]},
    {"path": "Arm", "field": "fillAmount", "times": [0, 0.5, 1.5], "values": [1, 1, 0]},
    {"path": "Arm", "field": "size.x", "values": [10, 30]},
    {"path": "Arm", "field": "flip", "values": ["None", "Both"]},
    {"path": "Arm", "field": "active", "times": [0, 1.5], "values": [true, false]}]})");
  player.Play("All");
  player.Seek(1);
  EXPECT_EQ(player.Length("All"), 2);
  EXPECT_EQ(arm.localPosition(), Vec3(15, 20, 0));
  EXPECT_EQ(arm.localScale(), Vec3(1.5f));
  EXPECT_NEAR(arm.localEulerAngles().z, 250, kClose);
  EXPECT_EQ(sprite.color(), (Color{0.5f, 0, 0, 1}));
  EXPECT_EQ(sprite.fillAmount(), 0.5f);
  EXPECT_EQ(sprite.size(), Vec2(20, 100));
  EXPECT_EQ(sprite.flip(), Sprite::Flip::Both);
  RunFor(1);
  EXPECT_FALSE(arm.activeSelf());

  player.Play("Dead");
  EXPECT_TRUE(arm.activeSelf());
  EXPECT_EQ(arm.localPosition(), Vec3(5, 0, 0));
}

// Each time finds its own keys and their ease, whichever time was shown before it: later, earlier, in the
// same stretch, on a key or past the end.
TEST_F(ClipTest, AnyTimeFindsItsKeysWhateverCameBefore) {
  player.clips["Steps"] = Read(R"({"tracks": [
    {"path": "Arm", "field": "position.x", "times": [0, 1, 1, 2, 4], "values": [0, 10, 20, 20, 60]},
    {"path": "Arm", "field": "position.y", "times": [0, 2, 4], "values": [0, 100, 0],
     "eases": ["InQuad", "OutQuad"]}]})");
  player.Play("Steps");
  struct Shown {
    float time, x, y;
  };
  const Shown shown[] = {{0.5f, 5, 6.25f},
                         {1.5f, 20, 56.25f},
                         {0.25f, 2.5f, 1.5625f},
                         {3, 40, 25},
                         {1, 20, 25},
                         {0.99f, 9.9f, 24.5025f},
                         {4, 60, 0},
                         {0, 0, 0},
                         {2, 20, 100},
                         {3.5f, 50, 6.25f},
                         {3.25f, 45, 14.0625f},
                         // From a stretch to the end, back to the first stretch and on to the next.
                         {3.9f, 58, 0.25f},
                         {4.5f, 60, 0},
                         {0.5f, 5, 6.25f},
                         {3, 40, 25}};
  for (const auto& [time, x, y] : shown) {
    player.Seek(time);
    EXPECT_NEAR(arm.localPosition().x, x, kClose) << "at " << time;
    EXPECT_NEAR(arm.localPosition().y, y, kClose) << "at " << time;
  }
}

// Players of one clip share what they work out of its keys, yet each plays the keys that its tracks hold when
// it takes the clip up: after they changed in place, and from a copy that changed apart from the original.
TEST_F(ClipTest, EachPlayerPlaysTheKeysOfItsTracksAsTheyStand) {
  const auto clip = std::make_shared<Clip>(ParseJson(R"({"length": 1, "tracks": [
    {"path": "Arm", "field": "position.x", "values": [0, 10]},
    {"path": "Arm", "field": "flip", "values": ["None", "Both"]}]})")
                                               ->As<Clip>());
  int players = 0;
  struct Shown {
    float x;
    Sprite::Flip flip;
  };
  const auto shownBy = [&](ClipPtr shown, float time) {
    Object& holder = Node(root, "Holder" + std::to_string(++players));
    Object& arm = Node(holder, "Arm");
    Sprite& armSprite = arm.AddComponent<Sprite>();
    auto& another = holder.AddComponent<ClipPlayer>();
    another.clips = {{"Move", std::move(shown)}};
    another.Play("Move");
    another.Seek(time);
    return Shown{arm.localPosition().x, armSprite.flip()};
  };
  EXPECT_NEAR(shownBy(clip, 0.5f).x, 5, kClose);
  EXPECT_EQ(shownBy(clip, 0.75f).flip, Sprite::Flip::Both);
  // One that plays on within the stretch that it found keeps to its own keys.
  Object& first = *root.Find("Holder1");
  auto& firstPlayer = *first.GetComponent<ClipPlayer>();

  clip->tracks[0].values = {0, 30};
  clip->tracks[1].values = {"Both", "None"};
  EXPECT_NEAR(shownBy(clip, 0.5f).x, 15, kClose);
  firstPlayer.Seek(0.6f);
  EXPECT_NEAR(first.Find("Arm")->localPosition().x, 6, kClose);
  EXPECT_EQ(shownBy(clip, 0.75f).flip, Sprite::Flip::None);
  clip->length = 2;
  EXPECT_NEAR(shownBy(clip, 0.5f).x, 7.5f, kClose);
  clip->tracks[0].ease = Ease::InQuad;
  EXPECT_NEAR(shownBy(clip, 0.5f).x, 1.875f, kClose);
  clip->tracks[1].times = {0, 0.25f};
  EXPECT_EQ(shownBy(clip, 0.5f).flip, Sprite::Flip::None);

  const auto copy = std::make_shared<Clip>(*clip);
  copy->tracks[0].times = {0, 0.25f};
  EXPECT_NEAR(shownBy(copy, 0.125f).x, 7.5f, kClose);
  EXPECT_NEAR(shownBy(clip, 0.5f).x, 1.875f, kClose);
  EXPECT_NEAR(shownBy(copy, 0.125f).x, 7.5f, kClose);
}

TEST_F(ClipTest, RepeatsAtItsSpeedThenPlaysTheQueue) {
  player.onMark.Add(*this, [this](const std::string& name) { Note(name)(); });
  player.speed = 2;
  player.PlayTimes("Hit", 2);
  player.Queue("Idle", true);
  RunFor(0.5f);
  EXPECT_EQ(TakeHeard(), "begin end begin end Hit");
  RunFor(2.25f);
  EXPECT_NEAR(arm.localPosition().y, 5, kClose);
  EXPECT_EQ(arm.localPosition().x, 5);
  EXPECT_EQ(heard, "");
}

TEST_F(ClipTest, TheDefaultClipStartsOnEnablingUnlessAnotherWasAskedFor) {
  player.defaultClip = "Idle";
  fish.SetActive(false);
  player.Play("Hit");
  fish.SetActive(true);
  EXPECT_EQ(player.current(), "Hit");
  fish.SetActive(false);
  fish.SetActive(true);
  EXPECT_EQ(player.current(), "Idle");
}

TEST_F(ClipTest, ListenersMayStartClipsAndTargetsMayDie) {
  player.onMark.Add(*this, [this](const std::string& name) {
    if (name == "end") player.Play("Idle");
  });
  player.Play("Hit");
  RunFor(0.75f);
  EXPECT_EQ(player.current(), "Idle");
  // A component that goes leaves its object moving, and the alpha goes to what stands for its visual.
  player.clips["Fill"] = Read(R"({"length": 1, "loop": true, "tracks": [
    {"path": "Arm", "field": "fillAmount", "values": [1, 0]}, {"path": "Arm", "field": "alpha", "values": [1, 0]},
    {"path": "Arm", "field": "position.y", "values": [0, 10]}]})");
  player.Play("Fill");
  sprite.RemoveComponent();
  RunFor(0.5f);
  EXPECT_NEAR(arm.localPosition().y, 5, kClose);
  ASSERT_NE(arm.GetComponent<Visual>(), nullptr);
  EXPECT_NEAR(arm.GetComponent<Visual>()->alpha(), 0.5f, kClose);
  arm.Destroy();
  RunFor(0.5f);
  EXPECT_TRUE(player.IsPlaying());
  EXPECT_EQ(heard, "");
}

// Wakes as a clip shows it, and puts a new clip in place of that one: the clip being shown stays whole while
// the rest of its tracks are written.
class Waking : public Component {
 public:
  std::function<void()> woke;

 protected:
  void OnEnable() override {
    if (woke) woke();
  }
};

TEST_F(ClipTest, WhatAClipWakesMayPutANewClipInPlaceOfIt) {
  const auto wake = [] {
    return Read(R"({"length": 0.5, "tracks": [{"path": "Helper", "field": "active", "values": [1]},
                    {"path": "Arm", "field": "position.x", "values": [100, 200]}]})");
  };
  Object& helper = Node(fish, "Helper");
  helper.SetActive(false);
  player.clips["Wake"] = wake();
  int woken = 0;
  helper.AddComponent<Waking>().woke = [&] {
    if (++woken > 1) return;
    player.clips["Wake"] = wake();
    player.Play("Wake");
  };
  player.Play("Wake");
  RunFor(0.25f);
  EXPECT_GE(woken, 1);
  EXPECT_EQ(player.current(), "Wake");
  EXPECT_NEAR(arm.localPosition().x, 150, 1);
}

TEST_F(ClipTest, BadTracksAndNamesAreFaultsAndTheRestPlays) {
  const CaughtFaults faults;
  player.clips["Bad"] = Read(R"({"length": 1, "tracks": [
    {"path": "Leg", "field": "scale", "values": [1]}, {"path": "Arm", "field": "nothing", "values": [1]},
    {"field": "scale"}, {"field": "scale", "times": [0], "values": [1, 2]}, {"field": "scale", "values": [true]},
    {"field": "scale", "values": [4]}]})");
  player.Play("Bad");
  player.Play("Unknown");
  RunFor(0.5f);
  EXPECT_EQ(faults.lines.size(), 6u);
  EXPECT_EQ(fish.localScale(), Vec3(4));
}

TEST_F(ClipTest, CrossFadesFromThePresentPose) {
  player.CrossFade("Hit", 0.5f);
  EXPECT_EQ(arm.localPosition().x, 5);
  RunFor(0.25f);
  EXPECT_NEAR(arm.localPosition().x, (5 + 150) / 2.0f, kClose);
}

TEST_F(ClipTest, ParametersSteerTheStates) {
  player.SetTransitions(
      ParseJson(R"([{"to": "Dead", "on": "Dead"}, {"from": "Idle", "to": "Hit", "on": "Hit"},
    {"from": "Hit", "to": "Idle"},
    {"from": "Dead", "to": "Idle", "off": "Dead", "when": [{"parameter": "Lives", "test": "Greater"}]}])")
          ->As<std::vector<StateTransition>>());
  const auto after = [&](float seconds) {
    RunFor(seconds);
    return player.current();
  };
  player.Play("Idle");
  player.SetTrigger("Hit");
  EXPECT_EQ(after(0.4f), "Hit");
  EXPECT_EQ(after(0.2f), "Idle");
  EXPECT_EQ(after(0.2f), "Idle");
  player.SetBool(ParameterId("Dead").value, true);
  EXPECT_EQ(after(1), "Dead");
  player.SetBool("Dead", false);
  EXPECT_EQ(after(1), "Dead");
  player.SetInteger("Lives", 2);
  EXPECT_EQ(after(0.1f), "Idle");
  EXPECT_EQ(heard, "Hit Dead");
}

// Tracks without a path move the player's own object, and give it back as it was when another clip begins.
TEST_F(ClipTest, TracksOnThePlayersOwnObjectMoveItAndGiveItBack) {
  player.clips["Self"] = Read(R"({"length": 1, "tracks": [{"field": "position.x", "values": [0, 40]},
    {"field": "scale", "values": [1, 3]}, {"field": "alpha", "values": [1, 0]}]})");
  const Vec3 rest = fish.localPosition();
  player.Play("Self");
  RunFor(0.5f);
  const Visual* visual = fish.GetComponent<Visual>();
  ASSERT_NE(visual, nullptr);
  EXPECT_NEAR(fish.localPosition().x, 20, 1);
  EXPECT_NEAR(fish.localScale().x, 2, 0.1f);
  EXPECT_NEAR(visual->alpha(), 0.5f, 0.05f);
  player.Play("Idle");
  EXPECT_EQ(fish.localPosition(), rest);
  EXPECT_EQ(fish.localScale(), Vec3(1));
  EXPECT_EQ(visual->alpha(), 1);
}

// A player whose clip has ended holds its last keys until something begins another, however that comes:
// played or queued by code, a parameter that an animator's transition waits for, or enabling again.
TEST_F(ClipTest, APlayerThatHasEndedBeginsAgainWhenAsked) {
  player.SetTransitions(ParseJson(R"([{"to": "Hit", "on": "Hit"}])")->As<std::vector<StateTransition>>());
  player.defaultClip = "Hit";
  const std::function<void()> beginnings[] = {
      [this] { player.Play("Hit"); }, [this] { player.Queue("Hit", false); },
      [this] { player.SetTrigger("Hit"); }, [this] { player.SetEnabled(false), player.SetEnabled(true); }};
  for (const auto& begin : beginnings) {
    player.PlayOnce("Hit");
    RunFor(1);
    ASSERT_EQ(arm.localPosition().x, 200);
    EXPECT_EQ(TakeHeard(), "Hit");
    begin();
    RunFor(0.25f);
    EXPECT_NEAR(arm.localPosition().x, 150, 5);
    RunFor(0.5f);
    EXPECT_EQ(arm.localPosition().x, 200);
    EXPECT_EQ(TakeHeard(), "Hit");
  }
}

// Copies share one list of transitions, each steered by its own parameters; a list given later is that
// animator's alone, and one that waits for no parameter applies with none set.
TEST_F(ClipTest, CopiesShareTheirTransitionsAndEachFollowsItsOwnParameters) {
  player.SetTransitions(ParseJson(R"([{"to": "Hit", "on": "Hit"}])")->As<std::vector<StateTransition>>());
  Animator& copy = *fish.Clone(&root).GetComponent<Animator>();
  EXPECT_EQ(&copy.transitions(), &player.transitions());
  player.Play("Idle");
  copy.Play("Idle");
  player.SetTrigger("Hit");
  copy.SetTrigger("Hit");
  copy.ResetTrigger("Hit");
  Frame();
  EXPECT_EQ(player.current(), "Hit");
  EXPECT_EQ(copy.current(), "Idle");

  copy.SetTransitions(ParseJson(R"([{"from": "Idle", "to": "Dead"}])")->As<std::vector<StateTransition>>());
  RunFor(0.9f);
  EXPECT_EQ(copy.current(), "Idle");
  RunFor(0.2f);
  EXPECT_EQ(copy.current(), "Dead");
  ASSERT_EQ(player.transitions().size(), 1u);
  EXPECT_EQ(player.transitions()[0].to, "Hit");
  EXPECT_EQ(GetField(Value(&copy), "transitions").AsList().size(), 1u);
}

}  // namespace
}  // namespace hall

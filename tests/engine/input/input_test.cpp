/*
 * Tests the path from raw pointer, key and text events to the objects that answer them, along with
 * ray casts and triggers on the same colliders. The fixture builds named boxes on a stage, and
 * each writes its name into a shared record when tapped, so a test reads who answered and in what
 * order. Events are queued and handled in a frame, which is why some tests push an event and
 * change the scene before the frame runs. The SDL translation is tested apart, without a stage.
 */
#include "engine/input/input.h"

#include <SDL2/SDL_events.h>

#include "engine/animation/tween.h"
#include "engine/input/box_collider.h"
#include "engine/input/colliders.h"
#include "engine/input/pointer_listener.h"
#include "engine/input/sdl_events.h"
#include "engine/scene/slides.h"
#include "tests/support/ui_stage.h"

namespace hall {
namespace {

struct Typist : InputHandler {
  bool WantsText() const override { return true; }
  // True means the key is used up: Enter then no longer shows as pressed to those who ask the
  // input.
  bool OnKey(const KeyEvent& event) override { return event.key == Key::Enter; }
  void OnText(const std::string& text) override { typed += text; }
  // The marks put focus changes in order with the text between them.
  void OnFocus(bool gained) override { typed += gained ? "<" : ">"; }
  std::string typed;
};

class InputTest : public UiStage {
 protected:
  Object& Tappable(Object& parent, const std::string& name, Vec2 at = {}) {
    Object& object = Block(parent, name, at);
    OnTap(*this, object, Note(name));
    return object;
  }
  // Taking the record also empties it, so each answer holds this tap's notes alone.
  std::string Tapped(Vec2 at) {
    Tap(at);
    return TakeHeard();
  }

  Input& input = The<Input>();
};

TEST_F(InputTest, ATapIsPressReleaseThenClickUnlessItEndsElsewhere) {
  Object& box = Tappable(root, "click");
  OnPressChange(*this, box, [this](bool down) { Note(down ? "press" : "release")(); });
  EXPECT_EQ(Tapped({}), "press release click");
  // The finger moves but ends on the box it began on, so it still clicks; the next drag ends
  // outside and does not.
  Drag({-40, 0}, {40, 0});
  EXPECT_EQ(TakeHeard(), "press release click");
  Drag({}, {200, 0});
  EXPECT_EQ(TakeHeard(), "press release");
  Press({});
  // The cancel and the later lifting make one release between them, and no click.
  input.CancelAll();
  Release({});
  EXPECT_EQ(TakeHeard(), "press release");
}

TEST_F(InputTest, TheTopmostColliderWins) {
  Object& window = Node(root, "Window");
  auto& panel = window.AddComponent<Panel>();
  Tappable(window, "inner");
  Object& first = Tappable(root, "first");
  Object& second = Tappable(root, "second");
  EXPECT_EQ(Tapped({}), "second");
  second.GetComponent<BoxCollider>()->SetEnabled(false);
  EXPECT_EQ(Tapped({}), "first");
  second.GetComponent<BoxCollider>()->SetEnabled(true);
  first.GetComponent<Widget>()->SetDepth(5);
  EXPECT_EQ(Tapped({}), "first");
  // A panel's depth outranks a widget's: "inner" on a panel of depth 1 beats "first" with its
  // widget depth of 5.
  panel.SetDepth(1);
  EXPECT_EQ(Tapped({}), "inner");
  EXPECT_EQ(input.AllAt(OnScreen({})).size(), 3u);
  // The region is a centre and a size, so it spans x from 20 to 60: the origin falls outside it,
  // 30 inside.
  panel.SetClipRegion(40, 0, 40, 40);
  EXPECT_EQ(Tapped({}), "first");
  EXPECT_EQ(Tapped({30, 0}), "inner");
  panel.SetAlpha(0);
  EXPECT_EQ(Tapped({30, 0}), "first");
}

TEST_F(InputTest, ACollidersBoxFollowsItsWidgetAndTransformOnAnyScreen) {
  The<Screen>().Resize(2048, 1536);
  Object& bar = Tappable(root, "bar", {300, 100});
  bar.GetComponent<Widget>()->SetSize({200, 20});
  bar.GetComponent<Widget>()->SetPivot(Pivot::Left);
  // Turned a quarter from its left pivot, the 200 long bar runs from y 100 up to 300. Its height
  // of 20, doubled by the scale, spans x from 280 to 320, so 315 hits and 325 misses. The zero z
  // scale must not make it unhittable.
  bar.SetLocalEulerAngles({0, 0, 90});
  bar.SetLocalScale({1, 2, 0});
  Frame();
  EXPECT_EQ(Tapped({315, 290}), "bar");
  EXPECT_EQ(Tapped({325, 290}), "");
  EXPECT_EQ(Tapped({300, 90}), "");
  // The point is the middle of the box, not the pivot at (300, 100).
  EXPECT_LT(glm::distance(input.ScreenPointOf(bar), OnScreen({300, 200})), 0.1f);
  // A box without extent takes no tap, not even at its own position.
  bar.SetLocalScale(Vec3(0));
  EXPECT_EQ(Tapped({300, 100}), "");
}

TEST_F(InputTest, WhatDiesOrHidesUnderTheFingerGetsNoClick) {
  Tappable(root, "behind");
  Object& hidden = Tappable(root, "hidden");
  Object& doomed = Tappable(root, "doomed");
  Press({});
  // The press belonged to "doomed". Neither "hidden" nor "behind" may inherit the click when it
  // goes.
  doomed.Destroy();
  Frame();
  Release({});
  Press({});
  // No frame runs between hiding and release, so the click must be withheld at once.
  hidden.SetActive(false);
  Release({});
  EXPECT_EQ(heard, "");
}

TEST_F(InputTest, APressIsSpentOnWhatCameOrSlidUnderItAfterItWasMade) {
  Tappable(root, "old");
  // The press is made on the old screen; a window comes over it before the press is handled.
  input.Push(PointerEvent{PointerPhase::Down, OnScreen({}), 0});
  Object& window = Tappable(root, "new");
  // The queued press is handled only now, with the new window on top. It is dropped whole: nothing
  // is held, and the release that follows finds nothing to click.
  Frame();
  EXPECT_FALSE(input.IsPointerHeld());
  Release({});
  EXPECT_EQ(TakeHeard(), "");
  EXPECT_EQ(Tapped({}), "new");

  // The window tells when frames were shown: a press made before the frame that first showed a window
  // comes to nothing there, though it is heard later.
  input.NoteShown(1000);
  Object& late = Tappable(root, "late");
  Frame();
  input.NoteShown(1016);
  // The last field is the time of the press: 1010 lies before the frame shown at 1016, so it is
  // spent, while 1020 lies after it and counts.
  input.Push(PointerEvent{PointerPhase::Down, OnScreen({}), 0, 1010});
  Frame();
  Release({});
  EXPECT_EQ(TakeHeard(), "");
  input.Push(PointerEvent{PointerPhase::Down, OnScreen({}), 0, 1020});
  Frame();
  Release({});
  EXPECT_EQ(TakeHeard(), "late");
  late.Destroy();

  // A board that slides takes no press while it moves, nor for a moment after.
  Object& board = Node(root, "board", {0, -400});
  Tappable(board, "area");
  // With linear easing the board stands at y -40 after 0.9 s, still moving. The second tap comes
  // half the settling time after it stops, the third one and a half times, and only that one is
  // heard.
  Tween::LocalMoveY(*this, board, 0, 1).Ease(Ease::Linear);
  RunFor(0.9f);
  EXPECT_EQ(Tapped({}), "");
  RunFor(0.1f + Slides::kSettleSeconds / 2);
  EXPECT_EQ(Tapped({}), "");
  RunFor(Slides::kSettleSeconds);
  EXPECT_EQ(Tapped({}), "area");
  window.Destroy();
}

TEST_F(InputTest, ADragGoesToTheNearestTakerInPlaceOfTheClick) {
  Object& tray = Node(root, "Tray");
  Vec2 moved{0};
  // The handler sits on the parent, and the finger goes down on the child. The child gets its
  // hover but no click, and the steps add up to the full 30, with nothing lost at the start of the
  // drag.
  OnDragStep(*this, tray, [&](Vec2 step) { moved += step; });
  PointerListener::Of(Tappable(tray, "click")).onHover.Add(*this, [this](bool in) {
    Note(in ? "enter" : "exit")();
  });
  Drag({}, {30, 0});
  EXPECT_EQ(heard, "enter exit");
  EXPECT_EQ(moved, Vec2(30, 0));
}

TEST_F(InputTest, ListsFingersAndCountsTwoOnOneButtonAsOneTap) {
  Tappable(root, "click");
  Press({-10, 0});
  Press({10, 0}, 1);
  ASSERT_EQ(input.Touches().size(), 2u);
  // Phases are per frame: the first finger did nothing new in the frame in which the second came
  // down.
  EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Still);
  EXPECT_EQ(input.Touches()[1].phase, TouchPhase::Began);
  MoveTo({30, 0}, 1);
  EXPECT_EQ(input.Touches()[1].delta, Vec2(20, 0));
  Release({30, 0}, 1);
  // A lifted finger stays in the list for the frame in which it ended.
  EXPECT_EQ(input.Touches()[1].phase, TouchPhase::Ended);
  Release({-10, 0});
  EXPECT_EQ(heard, "click");

  // Down and up arrive in one frame. The pointer still counts as held in that frame, so that a
  // quick tap can be seen, and is free in the next.
  input.Push(PointerEvent{PointerPhase::Down});
  Send(PointerEvent{PointerPhase::Up});
  EXPECT_TRUE(input.IsPointerHeld());
  Frame();
  EXPECT_FALSE(input.IsPointerHeld());
}

TEST_F(InputTest, KeysGoToTheFocusAndEscapeIsTheBackKey) {
  Object& field = Tappable(root, "Field");
  auto& typist = field.AddComponent<Typist>();
  // Nothing has the focus yet, so this text goes nowhere.
  Send(TextEvent{"lost"});
  Tap({});
  Send(TextEvent{"a"});
  Send(KeyEvent{Key::Enter});
  EXPECT_FALSE(input.WasKeyPressed(Key::Enter));
  EXPECT_TRUE(input.WantsText());
  Tap({400, 0});
  input.SetFocus(&field);
  field.SetActive(false);
  Send(TextEvent{"lost"});
  // Focus by tap, the letter, focus lost by a tap on empty ground, then focus by call and its loss
  // when the field is deactivated. The text sent after that is lost as well.
  EXPECT_EQ(typist.typed, "<a><>");

  Send(KeyEvent{Key::Escape});
  EXPECT_TRUE(input.WasBackPressed());
  Send(KeyEvent{Key::Escape});
  EXPECT_FALSE(input.WasBackPressed()) << "a held key repeats";
}

TEST_F(InputTest, ARayFindsTheNearestBoxOnItsLayers) {
  const auto cube = [&](float z, int layer) {
    Object& object = Object::Create("Cube");
    object.SetLocalPosition({0, 0, z});
    object.SetLayer(layer);
    object.AddComponent<BoxCollider>().size = Vec3(2);
    return &object;
  };
  // This cube lies behind the start of the ray, which runs from the origin along +z, and must not
  // be found though it is the closest.
  cube(-5, 0);
  const Object* far = cube(20, 3);
  const Object* near = cube(10, 0);
  const Colliders& colliders = The<Colliders>();
  EXPECT_EQ(colliders.Raycast({}).value().object, near);
  // The cube is 2 wide and centred at 10, so its near face is at 9; a range of 8 therefore finds
  // nothing.
  EXPECT_EQ(colliders.Raycast({}).value().point, Vec3(0, 0, 9));
  EXPECT_EQ(colliders.Raycast({}, 100, 1u << 3).value().object, far);
  EXPECT_FALSE(colliders.Raycast({}, 8));
}

TEST_F(InputTest, ATriggerReportsEachComingAndGoingOnce) {
  auto& trigger = BoxCollider::Ensure(Block(root, "Pointer"));
  trigger.SetTrigger(true);
  trigger.onTriggerEnter.Add(*this, [this](Object* other) { Note(other->name())(); });
  trigger.onTriggerExit.Add(*this, Note("gone"));
  Object& peg = Block(root, "peg", {95, 95});
  BoxCollider::Ensure(peg);
  RunFor(0.1f);
  EXPECT_EQ(TakeHeard(), "peg");
  // The boxes overlap only at their corners. Turned by 45 degrees, the peg shows the trigger a
  // side and comes clear, though an upright box drawn around it would still overlap.
  peg.SetLocalEulerAngles({0, 0, 45});
  RunFor(0.1f);
  EXPECT_EQ(heard, "gone");
}

// Colliders that come and go, as pooled ones do, are hit once each while enabled; a trigger enabled again
// reports again, and one that stops being a trigger reports nothing more.
TEST_F(InputTest, CollidersThatComeAndGoAreHitOnceAndTriggersReportWhileTheyAreSo) {
  auto& trigger = BoxCollider::Ensure(Block(root, "Pointer"));
  trigger.SetTrigger(true);
  trigger.onTriggerEnter.Add(*this, [this](Object* other) { Note(other->name())(); });
  std::vector<Object*> pegs;
  for (int n = 0; n < 100; ++n) pegs.push_back(&Tappable(root, "peg", {95, 95}));
  RunFor(0.1f);
  // The notes are joined by single spaces, so 100 of "peg" take 100 * 4 - 1 = 399 characters. The
  // sums below count reports in the same way.
  EXPECT_EQ(heard.size(), 100 * std::string("peg ").size() - 1);
  heard.clear();
  for (int round = 0; round < 3; ++round) {
    for (Object* peg : pegs) peg->GetComponent<BoxCollider>()->SetEnabled(false);
    // Time must pass with the pegs off, so that the trigger sees them gone and their return counts
    // as a new coming.
    RunFor(0.1f);
    for (Object* peg : pegs) peg->GetComponent<BoxCollider>()->SetEnabled(true);
    RunFor(0.1f);
  }
  // These pointers dangle from here on; what follows uses only the last peg, which is among the 40
  // left.
  for (size_t n = 0; n < 60; ++n) pegs[n]->Destroy();
  RunFor(0.1f);
  EXPECT_EQ(input.AllAt(OnScreen({95, 95})).size(), 40u);
  EXPECT_EQ(heard.size(), 3 * 100 * std::string("peg ").size() - 1);
  heard.clear();
  trigger.SetEnabled(false);
  RunFor(0.1f);
  trigger.SetEnabled(true);
  RunFor(0.1f);
  EXPECT_EQ(heard.size(), 40 * std::string("peg ").size() - 1);
  heard.clear();
  trigger.SetTrigger(false);
  pegs.back()->GetComponent<BoxCollider>()->SetEnabled(false);
  RunFor(0.1f);
  pegs.back()->GetComponent<BoxCollider>()->SetEnabled(true);
  RunFor(0.1f);
  EXPECT_EQ(heard, "");
}

TEST(SdlEvents, FlipsAndScalesTheMouseAndNumbersFingers) {
  SdlEventTranslator translator;
  const auto pointer = [&](const SDL_Event& event) {
    return std::get<PointerEvent>(translator.Translate(event, {400, 300}, {800, 600}).value());
  };
  SDL_Event mouse{};
  mouse.type = SDL_MOUSEBUTTONDOWN;
  mouse.button.button = SDL_BUTTON_LEFT;
  mouse.button.x = 100;
  mouse.button.y = 75;
  // The window is 400 by 300 and the screen 800 by 600, with y counted upwards: x is 100 * 2 and y
  // is (300 - 75) * 2.
  EXPECT_EQ(pointer(mouse).position, Vec2(200, 450));
  // SDL can send a mouse event for a touch as well; passing it on would count the finger twice.
  mouse.button.which = SDL_TOUCH_MOUSEID;
  EXPECT_FALSE(translator.Translate(mouse, {400, 300}, {800, 600}));

  const auto finger = [&](SDL_EventType type, SDL_FingerID id) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = id;
    return pointer(event).finger;
  };
  EXPECT_EQ(finger(SDL_FINGERDOWN, 71), 0);
  EXPECT_EQ(finger(SDL_FINGERDOWN, 72), 1);
  // The lifting still carries number 0 and then frees it. Finger 72 keeps 1, and finger 73 takes
  // the lowest free number, 0.
  EXPECT_EQ(finger(SDL_FINGERUP, 71), 0);
  EXPECT_EQ(finger(SDL_FINGERMOTION, 72), 1);
  EXPECT_EQ(finger(SDL_FINGERDOWN, 73), 0);
}

}  // namespace
}  // namespace hall

/*
 * Drives buttons, toggles, sliders and layouts on a stage with simulated presses, drags and
 * frames. Controls report through Note, which adds a word to heard, so one comparison checks which
 * events came and in what order. Layout tests instead compare the children's local positions,
 * worked out by hand from sizes and spacing. Controls are set up before the first event, and
 * silent setters keep that set-up out of heard.
 */
#include "engine/animation/tween_components.h"
#include "engine/engine.h"
#include "engine/input/pointer_listener.h"
#include "engine/scene/templates.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/toggle.h"
#include "tests/support/ui_stage.h"

namespace hall {
namespace {

using ControlsTest = UiStage;

Vec2 At(const Object& object) { return object.localPosition(); }

TEST_F(ControlsTest, AButtonDipsWhilePressedAndClicksWithItsSoundUpToItsEdge) {
  Object& object = Block(root, "Buy");
  // Held by reference, so the later checks see the tint as the button changes it.
  const Material& look = object.GetComponent<Widget>()->material();
  auto& button = object.AddComponent<Button>();
  button.sound = "coin";
  button.onClick.Add(*this, Note("click"));
  The<ButtonSounds>().requested.Add(*this, [this](const std::string& key) { Note(key)(); });

  Press({49, 0});
  EXPECT_LT(object.localScale().x, 1);
  EXPECT_NE(look.tint, Color::White());
  Release({49, 0});
  // The sound is asked for before the click is told.
  EXPECT_EQ(heard, "coin click");

  Press({});
  MoveTo({200, 0});
  // Leaving the button while held undoes the dip, and coming back dips it again.
  EXPECT_EQ(object.localScale(), Vec3(1));
  MoveTo({});
  EXPECT_LT(object.localScale().x, 1);
  // Hiding a button in mid-press has to undo the dip and the tint, or it would come back pressed.
  object.SetActive(false);
  EXPECT_EQ(object.localScale(), Vec3(1));
  EXPECT_EQ(look.tint, Color::White());
}

TEST_F(ControlsTest, AnUnusableButtonIsGreyAndSwallowsTaps) {
  OnTap(*this, Block(root, "Behind"), Note("behind"));
  Object& object = Node(root, "Buy");
  // The button's own object has no widget, so this shows that the grey reaches its children.
  const Material& caption = Block(object, "Caption").GetComponent<Widget>()->material();
  auto& button = object.AddComponent<Button>();
  OnTap(*this, button, Note("replaced"));
  // A second OnTap by the same owner takes the place of the first, so "replaced" is not heard.
  OnTap(*this, button, Note("buy"));
  button.SetInteractable(false);
  // The disabled button still takes the tap; otherwise "behind" would be heard.
  Tap({});
  EXPECT_TRUE(caption.grey);
  button.SetInteractable(true);
  Tap({});
  EXPECT_FALSE(caption.grey);
  EXPECT_EQ(heard, "buy");
}

TEST_F(ControlsTest, TabsShowOnePageAndLeaveOtherGroupsAlone) {
  const auto tab = [&](Object& parent, const std::string& name, float x, int group) -> Toggle& {
    auto& toggle = Block(parent, name, {x, 0}).AddComponent<Toggle>();
    toggle.group = group;
    toggle.shownWhileOn = {Node(root, name + "Page")};
    toggle.onChange.Add(*this, [this, name](bool on) { Note((on ? "+" : "-") + name)(); });
    // Silent, so nothing is noted, yet the group still holds: setting b on turns a off, which is
    // why the first tap can turn a on.
    toggle.SetOnSilently(true);
    return toggle;
  };
  Object& bar = Node(root, "Bar");
  const Toggle& a = tab(bar, "a", 0, 1);
  const Toggle& b = tab(bar, "b", 100, 1);
  tab(bar, "check", 200, 0);
  const Toggle& elsewhere = tab(Node(root, "OtherBar"), "c", 300, 1);
  // The first tap turns b off, then a on. The second finds a already on and changes nothing, while
  // the check in group 0 goes off and on again.
  for (const float x : {0, 0, 200, 200}) Tap({x, 0});
  EXPECT_EQ(heard, "-b +a -check +check");
  EXPECT_TRUE(a.shownWhileOn[0]->activeSelf());
  EXPECT_FALSE(b.shownWhileOn[0]->activeSelf());
  // Same group number under another parent: a group ends at its parent.
  EXPECT_TRUE(elsewhere.isOn());
}

TEST_F(ControlsTest, ATemplateWiresControlsWithoutFiringThem) {
  // The JSON names its components by type, so the types are registered first.
  RegisterEngine();
  // Reference 1 is the child Cross: it is shown while the toggle is off, and a change restarts its
  // tween.
  const Object* prototype = The<TemplateLibrary>().FromJson("Sound", R"({"name": "Sound", "components": [
      {"type": "Widget"},
      {"type": "Toggle", "fields": {"isOn": true, "shownWhileOff": [{"$ref": 1}],
                                    "onChange": {"$ref": 1, "$call": "Restart"}}}],
    "children": [{"name": "Cross", "components": [
      {"type": "ScaleTween", "enabled": false, "fields": {"to": [3, 3, 3], "curve": [[0, 0], [0.5, 1], [1, 1]]}}]}]})");
  const Object& cross = prototype->Clone(&root).At("Cross");
  // Cloning an "on" toggle hides Cross but must not fire onChange, or the disabled tween would be
  // running already.
  EXPECT_FALSE(cross.activeSelf());
  EXPECT_FALSE(cross.Get<ScaleTween>().enabled());
  Tap({});
  // Long enough to pass the curve's key at 0.5, where the scale is already full.
  RunFor(0.6f);
  EXPECT_EQ(cross.localScale(), Vec3(3));
}

TEST_F(ControlsTest, ASliderFollowsThePointerWithinItsEnds) {
  Object& object = Block(root, "Amount", {100, 0}, {200, 20});
  auto& slider = object.AddComponent<Slider>();
  slider.fill = Node(object, "Fill").AddComponent<Sprite>();
  slider.fill->SetSize({200, 20});
  slider.thumb = Block(object, "Thumb");
  Tap({50, 0});
  // The slider is 200 wide around x = 100, so it runs from 0 to 200 and 50 is a quarter. The
  // thumb's place is measured from the centre: -100 + 0.25 * 200 = -50.
  EXPECT_NEAR(slider.value(), 0.25f, 1e-3);
  EXPECT_NEAR(slider.fill->fillAmount(), 0.25f, 1e-3);
  EXPECT_NEAR(At(*slider.thumb).x, -50, 0.1f);
  Drag({50, 0}, {600, 200});
  EXPECT_EQ(slider.value(), 1);

  slider.steps = 5;
  slider.onChange.Add(*this, Note("changed"));
  // Five steps are 0, 0.25, 0.5, 0.75 and 1. From 1, the value 0.9 rounds back to 1 and tells
  // nothing; 0.45 rounds to 0.5 and is the one change heard.
  slider.SetValue(0.9f);
  slider.SetValue(0.45f);
  EXPECT_EQ(slider.value(), 0.5f);
  EXPECT_EQ(heard, "changed");
  // A value that is not a number becomes 0 rather than spreading into the fill and the thumb.
  slider.SetValue(std::nanf(""));
  EXPECT_EQ(slider.value(), 0);
}

TEST_F(ControlsTest, AGridLeavesNoHolesForHiddenOrDestroyedChildren) {
  Object& object = Node(root, "Grid");
  auto& grid = object.AddComponent<Grid>();
  grid.cellSize = {30, 20};
  grid.maxPerLine = 2;
  Node(object, "Hidden").SetActive(false);
  Node(object, "Destroyed").Destroy();
  const Object& first = Node(object, "First");
  Node(object, "Second");
  const Object& third = Node(object, "Third");
  grid.Reposition();
  EXPECT_EQ(At(first), Vec2(0, 0));
  // With the hidden and the destroyed child left out, two cells fill the first line and the third
  // child starts the next, one cell height down.
  EXPECT_EQ(At(third), Vec2(0, -20));
  grid.arrangement = Layout::Arrangement::Vertical;
  grid.pivot = Pivot::Center;
  grid.Reposition();
  // Vertical fills columns of two, which puts the third child at (30, 0). The positions span 30 by
  // 20, and centring moves them all by (-15, 10).
  EXPECT_EQ(At(first), Vec2(-15, 10));
  EXPECT_EQ(At(third), Vec2(15, 10));
}

TEST_F(ControlsTest, AFlowWrapsUnequalChildrenAndCanAlignThemAsATable) {
  Object& object = Node(root, "Flow");
  auto& flow = object.AddComponent<FlowLayout>();
  flow.spacing = {10, 5};
  flow.maxLength = 200;
  Block(object, "A", {}, {40, 20});
  const Object& b = Block(object, "B", {}, {100, 60});
  const Object& c = Block(object, "C", {}, {120, 20});
  Frame();
  // A and B take 40 + 10 + 100 = 150; C would make 280, above 200, and wraps. B's centre is at 50
  // + 50 = 100, and C's is 60 + 5 + 10 = 75 down.
  EXPECT_EQ(At(b), Vec2(100, -30));
  EXPECT_EQ(At(c), Vec2(60, -75));
  EXPECT_EQ(flow.size(), Vec2(150, 85));
  flow.alignColumns = true;
  flow.Reposition();
  // As a table, the first column is as wide as C, 120, so B's centre moves to 120 + 10 + 50 = 180.
  EXPECT_EQ(At(b), Vec2(180, -30));
}

}  // namespace
}  // namespace hall

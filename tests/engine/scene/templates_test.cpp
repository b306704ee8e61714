/*
 * Builds objects from JSON templates held in memory, then clones, pools or loads them as a scene,
 * and checks that what comes out is complete and independent. The fixture registers the types that
 * the JSON names and gives the template library a lookup in a map. The tests then emit the event
 * wired up in the JSON and see which copy's total moves, since a handler still bound to its source
 * would add to the wrong one.
 */
#include "engine/scene/templates.h"

#include <gmock/gmock.h>

#include "engine/base/type.h"
#include "engine/engine.h"
#include "engine/scene/pools.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "tests/support/faults.h"

namespace hall {
namespace {

// Not a component but a plain described value, so references have to be resolved inside the
// elements of a vector too.
struct Chair {
  static void Describe(Type<Chair>& type) { type.Field("place", &Chair::place); }
  Ref<Object> place;
};

// Only the three described fields can be set from JSON; the other two record what happened to one
// instance.
struct Parlour : Component {
  static void Describe(Type<Parlour>& type) {
    type.Field("chairs", &Parlour::chairs).Field("annex", &Parlour::annex).Field("rung", &Parlour::rung);
    type.Method("Add", [](Parlour& self, int amount) { self.total += amount; });
  }
  // One here means that the fields were filled before the component woke; zero means that it woke
  // too early or not at all.
  void OnCreate() override { chairsAtCreation = chairs.size(); }

  std::vector<Chair> chairs;
  Ref<Parlour> annex;
  Event<> rung;
  size_t chairsAtCreation = 0;
  int total = 0;
};

class Templates : public testing::Test {
 protected:
  Templates() {
    RegisterScene(The<Types>());
    The<Types>().Add<Chair, Parlour>();
    // An address that the map lacks gives nullopt rather than an empty text.
    The<TemplateLibrary>().source = [this](std::string_view address) -> std::optional<std::string> {
      const auto found = files_.find(std::string(address));
      return found == files_.end() ? std::nullopt : std::optional(found->second);
    };
  }

  // References count objects from the root: 0 is the Parlour object, whose Add the event calls
  // with 5, and 1 is its child Seat. The annex names the template's own address, so loading it
  // must cope with a template that refers to itself.
  std::map<std::string, std::string> files_ = {
      {"parlour", R"({"name": "Parlour", "children": [{"name": "Seat", "position": [1, 2, 0]}],
          "components": [{"type": "Parlour", "fields": {"chairs": [{"place": {"$ref": 1}}], "annex": "parlour",
                          "rung": {"$ref": 0, "$call": "Add", "$args": [5]}}}]})"},
      {"garden", R"({"children": [{"name": "Tree"}]})"}};
};

// The copy is taken from an instance, not from the template. The template itself must not wake, so
// its count stays 0 although its JSON lists a chair.
TEST_F(Templates, ACloneHasItsOwnReferencesAndHandlersBeforeItWakes) {
  Object& first = Instantiate("parlour");
  Parlour& second = first.Clone().Get<Parlour>();
  second.rung.Emit();
  EXPECT_EQ(second.chairsAtCreation, 1u);
  EXPECT_EQ(second.chairs[0].place, second.object().Find("Seat"));
  EXPECT_EQ(second.chairs[0].place->position(), Vec3(1, 2, 0));
  EXPECT_EQ(first.Get<Parlour>().chairs[0].place, first.Find("Seat"));
  EXPECT_EQ(second.total, 5);
  EXPECT_EQ(first.Get<Parlour>().total, 0);
  EXPECT_EQ(The<TemplateLibrary>().Find("parlour")->Get<Parlour>().chairsAtCreation, 0u);
}

// As a model joins the object that shows it: that object keeps its own name, place and children.
TEST_F(Templates, ACloneOntoAnObjectJoinsItAndWakesWithItsFieldsFilled) {
  const Object& source = Instantiate("parlour");
  Object& target = Object::Create("Target");
  target.SetLocalPosition({5, 0, 0});
  Object::Create("Own", &target);
  source.CloneOnto(target);
  Parlour& copy = target.Get<Parlour>();
  copy.rung.Emit();
  EXPECT_EQ(copy.chairsAtCreation, 1u);
  EXPECT_EQ(copy.chairs[0].place, target.Find("Seat"));
  // The target stands at (5, 0, 0) and Seat keeps its local (1, 2, 0), which makes (6, 2, 0).
  EXPECT_EQ(copy.chairs[0].place->position(), Vec3(6, 2, 0));
  EXPECT_EQ(copy.total, 5);
  EXPECT_EQ(source.Get<Parlour>().total, 0);
  EXPECT_EQ(target.name(), "Target");
  EXPECT_EQ(target.Child(0).name(), "Own");
  The<World>().Step(0);
  EXPECT_EQ(target.ChildCount(), 2);
  EXPECT_TRUE(copy.IsRunning());
}

// Each case pairs a text with a part of the one fault it must raise; a second fault would fail the
// match as well. Reference 9 is out of range because that template has a single object.
TEST_F(Templates, AMalformedOneIsAClearFaultAndLeavesNothingBehind) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"name": )", "parse error"},
      {R"([1])", "an object's description"},
      {R"({"components": [{"type": "Sofa"}]})", "no component Sofa"},
      {R"({"components": [{"type": "Parlour", "fields": {"lamp": 1}}]})", "no field lamp"},
      {R"({"components": [{"type": "Parlour", "fields": {"chairs": 3}}]})", "Parlour.chairs"},
      {R"({"components": [{"type": "Parlour", "fields": {"annex": {"$ref": 9}}}]})", "got 9"}};
  for (const auto& [json, complaint] : cases) {
    const CaughtFaults faults;
    EXPECT_EQ(The<TemplateLibrary>().FromJson(json, json), nullptr);
    EXPECT_THAT(faults.lines, testing::ElementsAre(testing::HasSubstr(complaint)));
  }
  The<World>().Step(0);
  // The shelf's children are counted too, so a half-built template left there would show.
  EXPECT_EQ(The<World>().ObjectCount() + The<World>().shelf().ChildCount(), 0u);
}

TEST_F(Templates, ASceneWaitsForItsActivationAndSparesWhatIsKept) {
  const Ref<Object> old = Object::Create("Old"), kept = Object::Create("Kept");
  kept->KeepAcrossScenes();
  const auto load = The<Scenes>().LoadInBackground("garden");
  // Set before the first frame, this holds the load at kReady however many frames pass, with the
  // old scene still in place.
  load->allowActivation = false;
  for (int frame = 0; frame < 3; ++frame) The<World>().Step(0);
  EXPECT_EQ(load->progress(), SceneLoad::kReady);
  EXPECT_TRUE(old && !The<World>().Find("Tree"));

  load->allowActivation = true;
  The<World>().Step(0);
  // A Ref tests false once its object is destroyed, so this one frame has removed the old object
  // and spared the kept one.
  EXPECT_TRUE(load->IsDone() && !old && kept);
  EXPECT_TRUE(The<World>().Find("Tree")->activeInHierarchy());
}

// If the second return were accepted, the object would rest twice and two later spawns would both
// hand it out.
TEST_F(Templates, APoolHandsOutEachObjectOnce) {
  const Object& prototype = *The<TemplateLibrary>().Load("parlour");
  SpawnPool& pool = SpawnPool::Named("rooms");
  Object& first = pool.Spawn(prototype);
  EXPECT_TRUE(pool.Despawn(first));
  EXPECT_FALSE(pool.Despawn(first));
  EXPECT_EQ(&SpawnPool::Named("rooms").Spawn(prototype), &first);
  EXPECT_NE(&pool.Spawn(prototype), &first);
}

}  // namespace
}  // namespace hall

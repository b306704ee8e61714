#include <gmock/gmock.h>

#include "engine/scene/world.h"
#include "engine/time/delayed_calls.h"
#include "tests/support/faults.h"

namespace hall {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Trace = std::vector<std::string>;

void Note(std::string line) { The<Trace>().push_back(std::move(line)); }
Trace Heard() { return std::exchange(The<Trace>(), {}); }

void Step(int frames = 1) {
  while (frames-- > 0) The<World>().Step(0.02f);
}

class Witness : public Component {
  void Tell(const char* step) { Note(object().name() + " " + step); }
  void OnCreate() override { Tell("create"); }
  void OnEnable() override { Tell("enable"); }
  void OnStart() override { Tell("start"); }
  void OnFixedUpdate() override { Tell("fixed"); }
  void OnUpdate() override { Tell("update"); }
  void OnLateUpdate() override { Tell("late"); }
  void OnDisable() override { Tell("disable"); }
  void OnDestroy() override { Tell("destroy"); }
};

Component& Host() { return Object::Create("host").AddComponent<Component>(); }

Routine Count(std::string name, float interval) {
  for (int n = 1;; ++n) {
    Note(name + std::to_string(n));
    co_await Seconds(interval);
  }
}

TEST(LifeCycle, RunsInOrderAndWaitsForTheFirstActivation) {
  const Ref<Object> parent = Object::Create("parent");
  parent->SetActive(false);
  const Ref<Witness> witness = Object::Create("a", parent).AddComponent<Witness>();
  Step();
  EXPECT_THAT(Heard(), IsEmpty());

  parent->SetActive(true);
  EXPECT_THAT(Heard(), ElementsAre("a create", "a enable"));
  Step();
  EXPECT_THAT(Heard(), ElementsAre("a start", "a fixed", "a update", "a late"));

  parent->SetActive(false);
  Step();
  parent->SetActive(true);
  parent->Destroy();
  EXPECT_TRUE(witness);
  Step();
  EXPECT_THAT(Heard(), ElementsAre("a disable", "a enable", "a fixed", "a update", "a late", "a disable",
                                   "a destroy"));
  EXPECT_FALSE(parent || witness);
}

TEST(LifeCycle, AComponentThatHidesItselfOrThrowsDoesNotUpsetTheOthers) {
  struct Shy : Component {
    void OnCreate() override { object().SetActive(false); }
    void OnEnable() override { Note("shy enable"); }
  };
  struct Clumsy : Component {
    void OnUpdate() override { Ref<Object>()->Destroy(); }
  };
  const CaughtFaults faults;
  Object::Create("shy").AddComponent<Shy>();
  Object::Create("clumsy").AddComponent<Clumsy>();
  Object::Create("b").AddComponent<Witness>();
  Step();
  EXPECT_THAT(Heard(), ElementsAre("b create", "b enable", "b start", "b fixed", "b update", "b late"));
  EXPECT_THAT(faults.lines, ElementsAre(testing::HasSubstr("Clumsy on clumsy")));
}

// A type that leaves a step as it is drops out of that walk, and nothing else does: not a type that inherits
// the step, not the other steps, and not one that comes back after a pause.
TEST(LifeCycle, EachStepGoesToTheComponentsThatHaveIt) {
  struct Updates : Component {
    void OnUpdate() override { Note(object().name() + " update"); }
  };
  struct LateOnly : Component {
    void OnLateUpdate() override { Note(object().name() + " late"); }
  };
  struct Inherits : Updates {};
  Object& a = Object::Create("a");
  a.AddComponent<Component>();
  a.AddComponent<Updates>();
  Object::Create("b").AddComponent<LateOnly>();
  Step();
  EXPECT_THAT(Heard(), ElementsAre("a update", "b late"));

  Object::Create("c").AddComponent<Inherits>();
  a.SetActive(false);
  Object::Create("d").AddComponent<Witness>();
  Step();
  EXPECT_THAT(Heard(), ElementsAre("d create", "d enable", "d start", "d fixed", "c update", "d update",
                                   "b late", "d late"));
  a.SetActive(true);
  Object::Create("e").AddComponent<LateOnly>();
  Step(2);
  EXPECT_THAT(Heard(),
              ElementsAre("d fixed", "c update", "d update", "a update", "b late", "d late", "e late",
                          "d fixed", "c update", "d update", "a update", "b late", "d late", "e late"));
}

TEST(Routines, EndByHandleByNameOnDeactivationAndWithTheirOwner) {
  const std::function<void(Component&, RoutineHandle&)> endings[] = {
      [](Component&, RoutineHandle& handle) { handle.Stop(); },
      [](Component& host, RoutineHandle&) { host.StopRoutine("count"); },
      [](Component& host, RoutineHandle&) { host.object().SetActive(false), host.object().SetActive(true); },
      [](Component& host, RoutineHandle&) { host.object().Destroy(); }};
  for (const auto& end : endings) {
    Component& host = Host();
    RoutineHandle handle = host.StartRoutine(Count("n", 0.1f), "count");
    Step(5);
    end(host, handle);
    Step(10);
    EXPECT_THAT(Heard(), ElementsAre("n1", "n2"));
    EXPECT_TRUE(handle.IsDone());
  }
  EXPECT_EQ(The<Routines>().Count(), 0u);
}

TEST(Routines, NestPassErrorsOutAndCanStopThemselves) {
  struct Script {
    static Routine Inner() {
      co_await NextFrame();
      throw std::runtime_error("inner");
    }
    static Routine Outer(Component* host) {
      try {
        co_await Inner();
      } catch (const std::exception& error) {
        Note(error.what());
      }
      host->StopAllRoutines();
      Note("to the next wait");
      co_await EndOfFrame();
      Note("beyond it");
    }
  };
  Component& host = Host();
  host.StartRoutine(Script::Outer(&host));
  Step(3);
  EXPECT_THAT(Heard(), ElementsAre("inner", "to the next wait"));
}

TEST(DelayedCalls, StackFireInArmingOrderAndEndWithTheirOwner) {
  Component& host = Host();
  host.CallLater("a", 0.039f, [] { Note("first"); });
  host.CallLater("a", 0.021f, [] { Note("second"); });
  host.CallLater("b", 0.021f, [] { Note("cancelled"); });
  host.CallEvery("c", 0.06f, 0.04f, [] { Note("again"); });
  host.CancelCalls("b");
  host.object().SetActive(false);
  Step(5);
  host.object().Destroy();
  Step(10);
  EXPECT_THAT(Heard(), ElementsAre("first", "second", "again", "again"));
  EXPECT_EQ(The<DelayedCalls>().Count(), 0u);
}

TEST(Transforms, ComposeAndSurviveANewParent) {
  Object& parent = Object::Create("parent");
  parent.SetLocalPosition({10, 0, 0});
  parent.SetLocalAngle(-270);
  parent.SetUniformScale(2);
  Object& child = Object::Create("child", &parent);
  child.SetLocalX(5);
  EXPECT_FLOAT_EQ(parent.localEulerAngles().z, 90);
  EXPECT_LT(glm::distance(child.position(), Vec3(10, 10, 0)), 1e-4f);

  child.SetParent(nullptr, Keep::World);
  EXPECT_LT(glm::distance(child.localPosition(), Vec3(10, 10, 0)), 1e-4f);
  EXPECT_NEAR(child.localEulerAngles().z, 90, 1e-3f);
  EXPECT_EQ(child.localScale(), Vec3(2));
  EXPECT_LT(glm::distance(ToEuler(FromEuler({20, -50, 400})), Vec3(20, 310, 40)), 1e-3f);
  EXPECT_THROW(child.SetParent(&child), std::logic_error);
}

// Matrices are brought up to date only for what moved, and a move alone carries only the position; whatever
// the order of moves, turns and new parents, each one is as if worked out afresh.
TEST(Transforms, StayTrueThroughMovesTurnsAndNewParents) {
  Object& top = Object::Create("top");
  Object& middle = Object::Create("middle", &top);
  Object& bottom = Object::Create("bottom", &middle);
  const auto afresh = [](const Object& object) {
    Mat4 matrix(1);
    for (const Object* step = &object; step; step = step->parent()) {
      const glm::mat3 axes = glm::mat3_cast(step->localRotation());
      const Vec3 scale = step->localScale();
      matrix = Mat4(Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
                    Vec4(step->localPosition(), 1)) *
               matrix;
    }
    return matrix;
  };
  const std::function<void()> changes[] = {
      [&] { top.SetLocalXY({10, 5}); },
      [&] { bottom.SetLocalXY({1, 2}); },
      [&] { middle.SetLocalAngle(30); },
      [&] { bottom.SetLocalXY({-3, 4}); },
      [&] { top.SetUniformScale(2); },
      [&] { middle.SetLocalXY({7, 0}); },
      [&] { bottom.SetParent(&top); },
      [&] { middle.SetLocalAngle(60); },
      [&] { bottom.SetParent(&middle, Keep::World); },
      [&] { top.SetLocalXY({-2, 8}); },
      [&] {
        bottom.SetLocalXY({5, 5});
        middle.SetLocalAngle(45);
      },
  };
  for (const auto& change : changes) {
    change();
    // Read from the bottom up, so that a parent is brought up to date through its child.
    for (const Object* object : {&bottom, &middle, &top}) {
      const Mat4 expected = afresh(*object);
      for (int column = 0; column < 4; ++column)
        EXPECT_LT(glm::distance(object->LocalToWorld()[column], expected[column]), 1e-4f) << object->name();
    }
  }
}

}  // namespace
}  // namespace hall

#include <gmock/gmock.h>

#include <algorithm>
#include <set>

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

// Components leave and come back in every frame, a few at a time, so that the lists have gaps for a while
// before they are closed up: each frame still steps those running, in the order they were last enabled.
TEST(LifeCycle, StepsKeepTheirOrderWhileComponentsComeAndGo) {
  struct Updates : Component {
    void OnUpdate() override { Note(object().name()); }
  };
  constexpr int kCount = 24;
  std::vector<Updates*> all;
  std::vector<int> running;  // by the order of enabling
  for (int i = 0; i < kCount; ++i) {
    all.push_back(&Object::Create(std::to_string(i)).AddComponent<Updates>());
    running.push_back(i);
  }
  uint32_t seed = 7;
  for (int frame = 0; frame < 60; ++frame) {
    for (int change = 0; change < 3; ++change) {
      seed = seed * 1664525 + 1013904223;
      const int which = static_cast<int>(seed >> 8) % kCount;
      const bool on = !all[which]->enabled();
      all[which]->SetEnabled(on);
      std::erase(running, which);
      if (on) running.push_back(which);
    }
    Step();
    Trace expected;
    for (const int i : running) expected.push_back(std::to_string(i));
    ASSERT_EQ(Heard(), expected) << "frame " << frame;
  }
}

// A component at rest is passed over in each of its steps; whatever wakes it, it steps in its own place,
// in the same frame when what woke it stepped before it, and enabling or activating it again wakes it too
// (in the place of one newly enabled).
struct Sleeper : Component {
  using Component::Rest;
  using Component::Wake;
  void OnUpdate() override {
    Note(object().name());
    if (wakes) wakes->Wake();
    if (std::exchange(restNow, false)) Rest();
  }
  void OnLateUpdate() override { Note(object().name() + " late"); }
  Sleeper* wakes = nullptr;
  bool restNow = false;
};

TEST(LifeCycle, ARestingComponentWakesInItsOwnPlace) {
  std::vector<Sleeper*> all;
  for (const char* name : {"a", "b", "c", "d"}) all.push_back(&Object::Create(name).AddComponent<Sleeper>());
  Sleeper& a = *all[0];
  Sleeper& b = *all[1];
  Sleeper& d = *all[3];
  b.restNow = true;
  Step();
  EXPECT_THAT(Heard(), ElementsAre("a", "b", "c", "d", "a late", "c late", "d late"));
  Step();
  EXPECT_THAT(Heard(), ElementsAre("a", "c", "d", "a late", "c late", "d late"));

  a.wakes = &b;
  Step();
  a.wakes = nullptr;
  EXPECT_THAT(Heard(), ElementsAre("a", "b", "c", "d", "a late", "b late", "c late", "d late"));
  b.restNow = true;
  Step();
  d.wakes = &b;
  Step(2);
  d.wakes = nullptr;
  EXPECT_THAT(Heard(),
              ElementsAre("a", "b", "c", "d", "a late", "c late", "d late", "a", "c", "d", "a late", "b late",
                          "c late", "d late", "a", "b", "c", "d", "a late", "b late", "c late", "d late"));

  const std::function<void(Sleeper&)> wakings[] = {
      [](Sleeper& sleeper) { sleeper.SetEnabled(false), sleeper.SetEnabled(true); },
      [](Sleeper& sleeper) { sleeper.object().SetActive(false), sleeper.object().SetActive(true); }};
  for (const auto& wake : wakings) {
    all[0]->restNow = true;
    Step();
    Heard();
    wake(*all[0]);
    Step();
    EXPECT_THAT(Heard(), ElementsAre(all[1]->object().name(), all[2]->object().name(),
                                     all[3]->object().name(), all[0]->object().name(),
                                     all[1]->object().name() + " late", all[2]->object().name() + " late",
                                     all[3]->object().name() + " late", all[0]->object().name() + " late"));
    std::rotate(all.begin(), all.begin() + 1, all.end());
  }
}

// Components rest, wake, leave, come back and are destroyed in every frame, so that the lists have gaps and
// are closed up around those at rest: each frame steps those running and awake in the order they were last
// enabled, and a destroyed one, at rest or not, leaves nothing behind.
TEST(LifeCycle, RestingKeepsTheOrderWhileComponentsComeAndGo) {
  struct Resting : Component {
    using Component::Rest;
    using Component::Wake;
    void OnUpdate() override { Note(object().name()); }
  };
  constexpr int kCount = 24;
  std::vector<Resting*> all(kCount);
  std::vector<Resting*> running;  // by the order of enabling
  std::set<Resting*> resting;
  int made = 0;
  const auto make = [&](int which) {
    all[which] = &Object::Create(std::to_string(made++)).AddComponent<Resting>();
    running.push_back(all[which]);
  };
  for (int i = 0; i < kCount; ++i) make(i);
  uint32_t seed = 11;
  for (int frame = 0; frame < 80; ++frame) {
    std::vector<Resting*> doomed;
    for (int change = 0; change < 4; ++change) {
      seed = seed * 1664525 + 1013904223;
      const int which = static_cast<int>(seed >> 8) % kCount;
      Resting* const component = all[which];
      switch ((seed >> 20) % 4) {
        case 0: {  // leaves, or comes back
          const bool on = !component->enabled();
          component->SetEnabled(on);
          std::erase(running, component);
          resting.erase(component);
          if (on) running.push_back(component);
          break;
        }
        case 1:
          component->Rest();
          if (component->enabled()) resting.insert(component);
          break;
        case 2:
          component->Wake();
          resting.erase(component);
          break;
        case 3:  // steps in this frame, as it may, and then makes room for a new one
          component->object().Destroy();
          doomed.push_back(component);
          make(which);
          break;
      }
    }
    Trace expected;
    for (Resting* component : running) {
      if (!resting.contains(component)) expected.push_back(component->object().name());
    }
    Step();
    ASSERT_EQ(Heard(), expected) << "frame " << frame;
    for (Resting* component : doomed) {
      std::erase(running, component);
      resting.erase(component);
    }
  }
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

// Each finds its place among its siblings as they come, go and move, wherever it last lay.
TEST(Tree, SiblingsKnowTheirPlacesThroughComingsGoingsAndMoves) {
  Object& parent = Object::Create("parent");
  for (int i = 0; i < 40; ++i) Object::Create(std::to_string(i), &parent);
  const auto check = [&] {
    for (int i = 0; i < parent.ChildCount(); ++i) ASSERT_EQ(parent.Child(i).SiblingIndex(), i);
  };
  check();
  uint32_t seed = 3;
  for (int round = 0; round < 30; ++round) {
    seed = seed * 1664525 + 1013904223;
    Object& chosen = parent.Child(static_cast<int>(seed >> 8) % parent.ChildCount());
    switch (round % 3) {
      case 0: chosen.Discard(); break;
      case 1: chosen.SetSiblingIndex(static_cast<int>(seed >> 4) % parent.ChildCount()); break;
      case 2: Object::Create("new", &parent).MoveToFirst(); break;
    }
    check();
  }
  Step();
}

// A long list whose children leave from the front and come in at the back, as a pool's do, and now and then
// anywhere, in any order, keeps them in their order, going through it or by their places, with the room that
// the leavers left taken up again.
TEST(Tree, ChildrenKeepTheirOrderAsTheyComeAndGoAtEitherEnd) {
  Object& parent = Object::Create("parent");
  Object& elsewhere = Object::Create("elsewhere");
  std::vector<Object*> model;
  int made = 0;
  const auto make = [&] { return &Object::Create(std::to_string(made++), &parent); };
  for (int i = 0; i < 200; ++i) model.push_back(make());
  uint32_t seed = 7;
  for (int round = 0; round < 3000; ++round) {
    seed = seed * 1664525 + 1013904223;
    const auto anywhere = static_cast<size_t>(seed >> 8) % model.size();
    Object* const chosen = model[anywhere];
    switch (seed >> 28) {
      case 0:
        chosen->SetSiblingIndex(static_cast<int>((seed >> 4) % model.size()));
        model.erase(model.begin() + static_cast<ptrdiff_t>(anywhere));
        model.insert(model.begin() + static_cast<ptrdiff_t>((seed >> 4) % (model.size() + 1)), chosen);
        break;
      case 1:
        chosen->SetParent(&elsewhere);
        chosen->SetParent(&parent);
        model.erase(model.begin() + static_cast<ptrdiff_t>(anywhere));
        model.push_back(chosen);
        break;
      case 2:
        model.insert(model.begin(), make());
        model.front()->MoveToFirst();
        break;
      case 3: model.back()->Discard(), model.pop_back(); break;
      case 4: chosen->Discard(), model.erase(model.begin() + static_cast<ptrdiff_t>(anywhere)); break;
      default: model.front()->Discard(), model.erase(model.begin()), model.push_back(make()); break;
    }
    if (model.size() < 20) model.push_back(make());
    ASSERT_EQ(parent.ChildCount(), std::ssize(model)) << "round " << round;
    ASSERT_TRUE(std::ranges::equal(parent.children(), model, {}, &ChildPtr::get)) << "round " << round;
    for (size_t i = 0; i < model.size(); ++i) {
      ASSERT_EQ(parent.children()[i].get(), model[i]) << "round " << round << ", place " << i;
      ASSERT_EQ(model[i]->SiblingIndex(), static_cast<int>(i));
    }
  }
  Step();
}

// One that leaves a long list, from anywhere in it, moves none of the others: each still lies where it lay.
TEST(Tree, AChildLeavesWithoutMovingItsSiblings) {
  Object& parent = Object::Create("parent");
  for (int i = 0; i < 1000; ++i) Object::Create(std::to_string(i), &parent);
  for (const int leaving : {300, 0, 500, 990, 1}) {
    std::vector<std::pair<const Object*, const ChildPtr*>> before;
    for (const auto& child : parent.children()) before.emplace_back(child.get(), &child);
    Object& leaver = parent.Child(leaving);
    leaver.Discard();
    for (const auto& [child, place] : before) {
      if (child != &leaver) ASSERT_EQ(place->get(), child) << "after " << leaving << " left";
    }
    ASSERT_EQ(parent.Child(leaving).name(), before[static_cast<size_t>(leaving) + 1].first->name());
  }
  Step();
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
  // Read from the bottom up, so that a parent is brought up to date through its child; from the top down;
  // and only at the bottom, so that what lies between is not read until another change has come.
  const std::vector<std::vector<const Object*>> orders = {
      {&bottom, &middle, &top}, {&top, &middle, &bottom}, {&bottom}, {&middle}};
  for (const auto& order : orders) {
    for (const auto& change : changes) {
      change();
      for (const Object* object : order) {
        const Mat4 expected = afresh(*object);
        for (int column = 0; column < 4; ++column)
          EXPECT_LT(glm::distance(object->LocalToWorld()[column], expected[column]), 1e-4f) << object->name();
      }
    }
  }
  // An object that gains a child after its own moves, and one that moves while it has none.
  Object& leaf = Object::Create("leaf", &bottom);
  bottom.SetLocalXY({3, 0});
  leaf.LocalToWorld();
  Object& later = Object::Create("later", &leaf);
  later.SetLocalXY({0, 1});
  EXPECT_LT(glm::distance(later.position(), Vec3(afresh(later)[3])), 1e-4f);
  leaf.SetLocalXY({1, 1});
  EXPECT_LT(glm::distance(later.position(), Vec3(afresh(later)[3])), 1e-4f);
}

// The axes' count moves with a turn or a new scale anywhere above, and stands through moves alone.
TEST(Transforms, TheAxesCountFollowsTurnsAboveAndNotMoves) {
  Object& top = Object::Create("top");
  Object& middle = Object::Create("middle", &top);
  Object& bottom = Object::Create("bottom", &middle);
  uint32_t axes = bottom.AxesRevision();
  top.SetLocalXY({4, 4});
  middle.SetLocalXY({1, 0});
  EXPECT_EQ(bottom.AxesRevision(), axes);
  EXPECT_EQ(bottom.position(), Vec3(5, 4, 0));
  top.SetLocalAngle(90);
  EXPECT_NE(bottom.AxesRevision(), axes);
  axes = bottom.AxesRevision();
  EXPECT_EQ(bottom.AxesRevision(), axes);
  middle.SetUniformScale(2);
  bottom.SetLocalXY({1, 0});
  EXPECT_NE(bottom.AxesRevision(), axes);
  EXPECT_LT(glm::distance(bottom.position(), Vec3(4, 7, 0)), 1e-4f);
}

}  // namespace
}  // namespace hall

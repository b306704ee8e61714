/*
 * Chooses the clip that an animator plays by testing a list of transitions against its parameters.
 * A change to either works out anew whether any transition could apply, and if so wakes the
 * animator. Each update then takes the first transition that applies, uses up its trigger and
 * cross-fades, before the clip player advances. Animators given equal lists share one table.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cstdint>

#include "engine/base/type.h"
#include "engine/scene/object.h"

namespace hall {

// FNV-1a.
ParameterId::ParameterId(std::string_view name) {
  uint32_t hash = 2166136261u;
  // A char may be signed: without the cast, a byte above 127 would carry its sign into the upper
  // bits and give another number.
  for (const char c : name) hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
  value = static_cast<int>(hash);
}

// The transitions as given, with the numbers of the parameters that they wait for, worked out once.
struct Animator::Table {
  struct Waits {
    int on, off;
  };

  explicit Table(std::vector<StateTransition> given) : list(std::move(given)) {
    for (const StateTransition& transition : list) {
      waits.push_back({ParameterId(transition.on).value, ParameterId(transition.off).value});
      // A transition without an on can apply while no parameter is set, so its animator has to
      // keep testing.
      anyWithoutOn = anyWithoutOn || transition.on.empty();
    }
  }

  const std::vector<StateTransition> list;
  std::vector<Waits> waits;
  bool anyWithoutOn = false;
};

// Every list given so far, each with the table of those that have it now. Like the scene, this is the main
// thread's. What content and scripts give is a handful of lists, so that a list whose animators are all gone
// keeps its place for the next that is given it.
std::shared_ptr<const Animator::Table> Animator::Shared(std::vector<StateTransition> transitions) {
  // Allocated and never freed, so it is still there for a call made while static objects are being
  // destroyed.
  static auto& known = *new std::map<std::vector<StateTransition>, std::weak_ptr<const Table>>();
  // The lookup copies the list as its key, which leaves the original free to be moved into the
  // table.
  std::weak_ptr<const Table>& entry = known[transitions];
  std::shared_ptr<const Table> table = entry.lock();
  if (!table) entry = table = std::make_shared<const Table>(std::move(transitions));
  return table;
}

const std::vector<StateTransition>& Animator::transitions() const {
  static const std::vector<StateTransition> kNone;
  return table_ ? table_->list : kNone;
}

void Animator::SetTransitions(std::vector<StateTransition> transitions) {
  // An empty list gives no table at all, so a table that exists has at least one transition.
  table_ = transitions.empty() ? nullptr : Shared(std::move(transitions));
  NoteWhetherItMayTurn();
}

void Animator::NoteWhetherItMayTurn() {
  // With only transitions that wait for an on, nothing can apply until a parameter is set, and the
  // updates skip the list. A parameter set to 0 still counts as set here; only erasing it brings
  // the rest back.
  mayTurn_ = table_ && (table_->anyWithoutOn || !parameters_.empty());
  if (mayTurn_) Wake();
}

void Animator::Set(ParameterId id, Parameter parameter) {
  // Replaces the whole entry, so the latest call also decides whether it counts as a trigger.
  parameters_[id.value] = parameter;
  NoteWhetherItMayTurn();
}

void Animator::ResetTrigger(ParameterId id) {
  parameters_.erase(id.value);
  NoteWhetherItMayTurn();
}

double Animator::Get(ParameterId id) const {
  const auto found = parameters_.find(id.value);
  return found == parameters_.end() ? 0 : found->second.value;
}

bool Animator::IsTriggered(ParameterId id) const {
  const auto found = parameters_.find(id.value);
  return found != parameters_.end() && found->second.trigger;
}

bool Animator::Holds(const StateCondition& condition) const {
  const float value = GetFloat(condition.parameter);
  switch (condition.test) {
    case StateCondition::Test::Equal: return value == condition.value;
    case StateCondition::Test::NotEqual: return value != condition.value;
    case StateCondition::Test::Greater: return value > condition.value;
    case StateCondition::Test::Less: return value < condition.value;
  }
  // Reached only with a test outside the four cases; such a condition never holds and blocks its
  // transition.
  return false;
}

bool Animator::IsOn(ParameterId id) const { return !parameters_.empty() && GetBool(id); }

bool Animator::Applies(const StateTransition& transition, ParameterId on, ParameterId off) const {
  // Most frames set nothing, and a transition that waits for a parameter is then passed over first.
  if (!transition.on.empty() && !IsOn(on)) return false;
  // An empty from fits any state, but does not restart the clip that is already current unless a
  // trigger asks for it. Otherwise a bool left on would begin the same clip again at each update,
  // whereas a trigger is used up after one turn.
  const bool fromHere =
      transition.from.empty() ? transition.to != current() || IsTriggered(on) : transition.from == current();
  if (!fromHere) return false;
  const bool unconditional = transition.on.empty() && transition.off.empty() && transition.when.empty();
  // A transition that asks for nothing is treated like atEnd, or it would leave its state before
  // the clip had been played once.
  if ((transition.atEnd || unconditional) && passesDone() == 0) return false;
  if (!transition.off.empty() && IsOn(off)) return false;
  return std::ranges::all_of(transition.when,
                             [this](const StateCondition& condition) { return Holds(condition); });
}

void Animator::OnUpdate() {
  // Turn follows table_ without a check, which mayTurn_ allows: it is true only while there is a
  // table.
  if (mayTurn_) Turn();
  ClipPlayer::OnUpdate();
}

void Animator::Turn() {
  const Table& table = *table_;
  for (size_t i = 0; i < table.list.size(); ++i) {
    const StateTransition& next = table.list[i];
    const Table::Waits waits = table.waits[i];
    // The order of the list is the priority, and at most one transition is taken per update.
    if (!Applies(next, waits.on, waits.off)) continue;
    // The table lasts while the next clip begins, whatever its listeners give this animator.
    const std::shared_ptr<const Table> kept = table_;
    // Used up before the fade begins, so that a listener which sets the same trigger again does
    // not lose it. Triggers of transitions not taken stay set.
    if (IsTriggered(waits.on)) ResetTrigger(waits.on);
    return CrossFade(next.to, next.fade);
  }
}

void Animator::OnDisable() {
  ClipPlayer::OnDisable();
  // Disabling the component alone keeps the parameters. They are dropped when the object is no
  // longer active, so an old trigger does not turn it on its return.
  if (!object().activeInHierarchy()) {
    parameters_.clear();
    NoteWhetherItMayTurn();
  }
}

void StateCondition::Describe(Type<StateCondition>& type) {
  type.Field("parameter", &StateCondition::parameter);
  type.Field("test", &StateCondition::test);
  type.Field("value", &StateCondition::value);
}

void StateTransition::Describe(Type<StateTransition>& type) {
  type.Field("from", &StateTransition::from);
  type.Field("to", &StateTransition::to);
  type.Field("on", &StateTransition::on);
  type.Field("off", &StateTransition::off);
  type.Field("when", &StateTransition::when);
  type.Field("atEnd", &StateTransition::atEnd);
  type.Field("fade", &StateTransition::fade);
}

void Animator::Describe(Type<Animator>& type) {
  using Name = const std::string&;
  type.Base<ClipPlayer>();
  // Set through SetTransitions, so lists that arrive this way also share tables and renew
  // mayTurn_.
  type.Property("transitions", &Animator::transitions, &Animator::SetTransitions);
  type.Method("GetBool", [](Animator& self, Name name) { return self.GetBool(name); });
  type.Method("GetInteger", [](Animator& self, Name name) { return self.GetInteger(name); });
  type.Method("GetFloat", [](Animator& self, Name name) { return self.GetFloat(name); });
  type.Method("SetBool", [](Animator& self, Name name, bool value) { self.SetBool(name, value); });
  type.Method("SetInteger", [](Animator& self, Name name, int value) { self.SetInteger(name, value); });
  type.Method("SetFloat", [](Animator& self, Name name, float value) { self.SetFloat(name, value); });
  type.Method("SetTrigger", [](Animator& self, Name name) { self.SetTrigger(name); });
  type.Method("ResetTrigger", [](Animator& self, Name name) { self.ResetTrigger(name); });
}

}  // namespace hall

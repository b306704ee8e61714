#include "engine/animation/animator.h"

#include <algorithm>
#include <cstdint>

#include "engine/base/type.h"
#include "engine/scene/object.h"

namespace hall {

// FNV-1a.
ParameterId::ParameterId(std::string_view name) {
  uint32_t hash = 2166136261u;
  for (const char c : name) hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
  value = static_cast<int>(hash);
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
  return false;
}

bool Animator::IsOn(const std::string& name) const { return !parameters_.empty() && GetBool(name); }

bool Animator::Applies(const StateTransition& transition) const {
  // Most frames set nothing, and a transition that waits for a parameter is then passed over first.
  if (!transition.on.empty() && !IsOn(transition.on)) return false;
  const bool fromHere = transition.from.empty() ? transition.to != current() || IsTriggered(transition.on)
                                                : transition.from == current();
  if (!fromHere) return false;
  const bool unconditional = transition.on.empty() && transition.off.empty() && transition.when.empty();
  if ((transition.atEnd || unconditional) && passesDone() == 0) return false;
  if (!transition.off.empty() && IsOn(transition.off)) return false;
  return std::ranges::all_of(transition.when,
                             [this](const StateCondition& condition) { return Holds(condition); });
}

void Animator::OnUpdate() {
  const auto next =
      std::ranges::find_if(transitions, [this](const StateTransition& t) { return Applies(t); });
  if (next != transitions.end()) {
    if (IsTriggered(next->on)) ResetTrigger(next->on);
    CrossFade(next->to, next->fade);
  }
  ClipPlayer::OnUpdate();
}

void Animator::OnDisable() {
  ClipPlayer::OnDisable();
  if (!object().activeInHierarchy()) parameters_.clear();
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
  type.Field("transitions", &Animator::transitions);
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

// A clip player that parameters steer. Each clip is a state, the default clip is the first, and each
// frame the first transition that applies leads to the next. In content:
//
//   Animator { defaultClip = "Swim", clips = { Swim = "fish_swim", Dead = "fish_dead", Hit = "fish_hit" },
//     transitions = { { to = "Dead", on = "Dead" }, { from = "Swim", to = "Hit", on = "Hit" },
//                     { from = "Hit", to = "Swim", fade = 0.1 } } }
#pragma once

#include <compare>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/clip_player.h"

namespace hall {

// A parameter's name, or the number made from it.
struct ParameterId {
  ParameterId(int number) : value(number) {}
  ParameterId(std::string_view name);
  ParameterId(const char* name) : ParameterId(std::string_view(name)) {}
  ParameterId(const std::string& name) : ParameterId(std::string_view(name)) {}

  int value = 0;
};

// A parameter that was never set is 0; true is 1.
struct StateCondition {
  enum class Test { Equal, NotEqual, Greater, Less };

  std::string parameter;
  Test test = Test::Equal;
  float value = 0;

  auto operator<=>(const StateCondition&) const = default;
  static void Describe(Type<StateCondition>& type);
};

// It applies when all that it names holds. One that names no parameter waits for the clip's end.
struct StateTransition {
  std::string from;  // Empty: from any other state, and by a trigger from this one too.
  std::string to;
  std::string on;   // A trigger that is set, which this uses up, or a flag that is true.
  std::string off;  // A flag that is false.
  std::vector<StateCondition> when;
  bool atEnd = false;  // Not before the clip has played through once.
  float fade = 0;      // In seconds.

  auto operator<=>(const StateTransition&) const = default;
  static void Describe(Type<StateTransition>& type);
};

class Animator : public ClipPlayer {
 public:
  // They do not change once given: every animator given the same list shares one copy of it, as all the
  // fish of a kind do, so that it stays in the cache.
  const std::vector<StateTransition>& transitions() const;
  void SetTransitions(std::vector<StateTransition> transitions);

  // Parameters need no declaration, and are forgotten when the object is deactivated.
  bool GetBool(ParameterId id) const { return Get(id) != 0; }
  int GetInteger(ParameterId id) const { return static_cast<int>(Get(id)); }
  float GetFloat(ParameterId id) const { return static_cast<float>(Get(id)); }
  void SetBool(ParameterId id, bool value) { Set(id, {value ? 1.0 : 0.0}); }
  void SetInteger(ParameterId id, int value) { Set(id, {static_cast<double>(value)}); }
  void SetFloat(ParameterId id, float value) { Set(id, {value}); }
  void SetTrigger(ParameterId id) { Set(id, {1, true}); }
  void ResetTrigger(ParameterId id);

  static void Describe(Type<Animator>& type);

 protected:
  void OnUpdate() override;
  void OnDisable() override;

 private:
  struct Parameter {
    double value = 0;
    bool trigger = false;
  };
  struct Table;

  void Set(ParameterId id, Parameter parameter);
  // While no parameter is set, only a transition that names none in `on` can apply.
  void NoteWhetherItMayTurn();
  double Get(ParameterId id) const;
  bool IsTriggered(ParameterId id) const;
  bool IsOn(ParameterId id) const;
  bool Holds(const StateCondition& condition) const;
  // `on` and `off` are the numbers of its parameters.
  bool Applies(const StateTransition& transition, ParameterId on, ParameterId off) const;
  // Follows the first transition that applies.
  void Turn();
  static std::shared_ptr<const Table> Shared(std::vector<StateTransition> transitions);

  std::shared_ptr<const Table> table_;
  std::map<int, Parameter> parameters_;
};

}  // namespace hall

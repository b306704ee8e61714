// The delayed steps of a card table's round: each runs once after its time, as a named call of the table, so
// that it ends with the table. A new round cancels every step that the one before still had pending, so a
// step never runs into a table that a later push has changed.
//
//   RoundSteps steps_{*this};
//   steps_.NewRound();                       on a deal's start or a fresh description of the table
//   steps_.Do(2, [this] { ShowBidBar(); });
#pragma once

#include <string>
#include <string_view>

#include "engine/base/event.h"

namespace hall {

class Component;

class RoundSteps {
 public:
  explicit RoundSteps(Component& owner, std::string_view name = "roundStep") : owner_(owner), name_(name) {}

  void Do(float seconds, Action action);
  void NewRound();
  bool pending() const;

 private:
  Component& owner_;
  std::string name_;
};

}  // namespace hall

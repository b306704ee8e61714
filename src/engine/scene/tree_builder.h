// Makes a tree of objects that stays asleep until all its fields are filled: the common ground of loading a
// template and of cloning.
#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "engine/base/value.h"
#include "engine/scene/object.h"

namespace hall {

class TreeBuilder {
 public:
  TreeBuilder(std::string_view name, Object& parent);
  TreeBuilder(const TreeBuilder&) = delete;
  TreeBuilder& operator=(const TreeBuilder&) = delete;
  // A tree that was not finished is discarded.
  ~TreeBuilder();

  Object& root() const { return root_; }
  // Wakes the tree.
  Object& Finish();

  // Moves all the children before any of them wakes, so that they can find each other.
  static void MoveChildren(Object& from, Object& to);
  // Gives `holder` a component that stays asleep until `Settle`, whatever the holder's activity.
  static Component& AddAsleep(Object& holder, std::unique_ptr<Component> component);
  // Wakes those given by AddAsleep to `to`, then moves all the children of `from` to `to`, as MoveChildren.
  static void Settle(std::span<Component* const> asleep, Object& from, Object& to);

 private:
  Object& root_;
};

// A copy of the value in which `replace` has had its say on the value and, where it gives nothing, on each
// item and member within.
Value Rewritten(const Value& value, const std::function<std::optional<Value>(const Value&)>& replace);

}  // namespace hall

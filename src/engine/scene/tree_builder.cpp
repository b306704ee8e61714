/*
 * Builds a tree of objects that stays asleep while it is filled, then wakes it, or moves its
 * children to another owner. The root's `building_` mark drives this: the constructor sets it,
 * `Finish` clears it, and the destructor discards a root that still has it. Components given by
 * `AddAsleep` must later go to `Settle`, which calls `CatchUp` only once all the children have
 * moved.
 */
#include "engine/scene/tree_builder.h"

#include "engine/scene/component.h"

namespace hall {

TreeBuilder::TreeBuilder(std::string_view name, Object& parent) : root_(Object::Create(name, &parent)) {
  root_.building_ = true;
  root_.RefreshActivity();
}

TreeBuilder::~TreeBuilder() {
  if (root_.building_) root_.Discard();
}

Object& TreeBuilder::Finish() {
  root_.building_ = false;
  root_.RefreshActivity();
  return root_;
}

void TreeBuilder::MoveChildren(Object& from, Object& to) { Settle({}, from, to); }

Component& TreeBuilder::AddAsleep(Object& holder, std::unique_ptr<Component> component) {
  Component& added = *holder.components_.emplace_back(std::move(component));
  added.object_ = &holder;
  holder.CountVisuals();
  return added;
}

// In the order in which a tree that is built wakes: the components of its root before those below.
void TreeBuilder::Settle(std::span<Component* const> asleep, Object& from, Object& to) {
  std::vector<Component*> affected(asleep.begin(), asleep.end());
  for (Object* child : from.Children()) to.Adopt(child->Release()).SpreadActivity(affected);
  for (Component* component : affected) component->CatchUp();
}

Value Rewritten(const Value& value, const std::function<std::optional<Value>(const Value&)>& replace) {
  // A replacement is taken as it stands and not searched again, so one that contains what it
  // replaced cannot recurse without end.
  if (auto replacement = replace(value)) return *std::move(replacement);
  if (value.kind() == Value::Kind::List) {
    Value::List items;
    items.reserve(value.AsList().size());
    for (const Value& item : value.AsList()) items.push_back(Rewritten(item, replace));
    return items;
  }
  if (value.kind() == Value::Kind::Map) {
    Value::Map members;
    for (const auto& [name, member] : value.AsMap()) members.emplace(name, Rewritten(member, replace));
    return members;
  }
  return value;
}

}  // namespace hall

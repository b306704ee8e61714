/*
 * Keeps named commands, proxies and mediators and delivers notifications to them. SendNotification
 * lists the mediators present, runs the command of that name, then hands the notification to those
 * on the list that are still alive. Removal by name, replacement and closing all pass through
 * Remove, which parks the role in removed_ and expires it. The end of the frame or RemoveAll then
 * frees it, so code running inside a role does not lose it at once.
 */
#include "engine/facade/facade.h"

#include <algorithm>

#include "engine/base/type.h"
#include "engine/scene/world.h"

namespace hall {

void Mediator::HandleNotification(const Notification& notification) {
  const Ref<Mediator> self = this;
  const auto [first, last] = interests_.equal_range(notification.name);
  auto interest = first;
  // Counts handlers instead of comparing with last: one that Listen adds for the same name during
  // delivery lands before last, and the count leaves it for the next notification. self turns null
  // when a handler removes this mediator, which ends the loop.
  for (auto left = std::distance(first, last); left > 0 && self; --left, ++interest) {
    Guarded(notification.name, [&] { interest->second(notification.body); });
  }
}

Facade::Facade() {
  The<World>().frameEnded.Add(*this, [this] {
    // Swaps the list out before its roles are destroyed, so a destructor that removes another role
    // adds to a fresh list.
    if (!removed_.empty()) std::exchange(removed_, {});
  });
  Registry::Current().OnClosing([self = Ref(this)] {
    if (self) self->RemoveAll();
  });
}

void Facade::SendNotification(std::string_view name, Value body, std::string_view type) {
  const Notification notification{std::string(name), std::move(body), std::string(type)};
  // Taken before the command runs, so a mediator that the command registers does not receive this
  // notification.
  std::vector<Ref<Mediator>> present;
  for (const auto& mediator : mediators_) present.emplace_back(static_cast<Mediator*>(mediator.get()));
  if (const auto command = commands_.find(name); command != commands_.end()) {
    Guarded(notification.name, [&] { command->second()->Execute(notification); });
  }
  for (const Ref<Mediator>& mediator : present) {
    if (mediator) mediator->HandleNotification(notification);
  }
}

void Facade::RegisterCommand(std::string_view notification, CommandMaker make) {
  commands_[std::string(notification)] = std::move(make);
}

void Facade::RemoveCommand(std::string_view notification) { commands_.erase(std::string(notification)); }

bool Facade::HasCommand(std::string_view notification) const { return commands_.contains(notification); }

Proxy& Facade::RegisterProxy(std::unique_ptr<Proxy> proxy) {
  return static_cast<Proxy&>(Register(proxies_, std::move(proxy)));
}

Proxy* Facade::RetrieveProxy(std::string_view name) const {
  return static_cast<Proxy*>(Named(proxies_, name));
}

void Facade::RemoveProxy(std::string_view name) { Remove(Named(proxies_, name)); }

Mediator& Facade::RegisterMediator(std::unique_ptr<Mediator> mediator) {
  return static_cast<Mediator&>(Register(mediators_, std::move(mediator)));
}

Mediator* Facade::RetrieveMediator(std::string_view name) const {
  return static_cast<Mediator*>(Named(mediators_, name));
}

void Facade::RemoveMediator(std::string_view name) { Remove(Named(mediators_, name)); }

void Facade::Remove(const Role* role) {
  for (Roles* roles : {&proxies_, &mediators_}) {
    const auto found = std::ranges::find(*roles, role, &std::unique_ptr<Role>::get);
    if (found == roles->end()) continue;
    // Moved out of its list before OnRemove, so lookups there no longer find the role and a nested
    // Remove of it does nothing. It expires only after OnRemove has run.
    Role& leaving = *removed_.emplace_back(std::move(*found));
    roles->erase(found);
    Guarded(leaving.name(), [&] { leaving.OnRemove(); });
    return leaving.Expire();
  }
}

void Facade::Describe(Type<Facade>& type) {
  type.Method("SendNotification", &Facade::SendNotification)
      .Method("RetrieveProxy", [](Facade& self, std::string_view name) { return self.RetrieveProxy(name); })
      .Method("RemoveCommand", &Facade::RemoveCommand)
      .Method("HasProxy", &Facade::HasProxy)
      .Method("RemoveProxy", &Facade::RemoveProxy)
      .Method("HasMediator", &Facade::HasMediator)
      .Method("RemoveMediator", &Facade::RemoveMediator);
  // A script's mediator is a name and a table of handlers by notification.
  type.Method("RegisterMediator",
              [](Facade& self, std::string_view name,
                 const std::map<std::string, std::function<void(const Value&)>>& handlers) {
                Mediator& mediator = self.RegisterMediator<Mediator>(name);
                for (const auto& [notification, handler] : handlers) mediator.Listen(notification, handler);
              });
}

Role* Facade::Named(const Roles& roles, std::string_view name) {
  const auto found = std::ranges::find(roles, name, &Role::name);
  return found == roles.end() ? nullptr : found->get();
}

Role& Facade::Register(Roles& roles, std::unique_ptr<Role> role) {
  Remove(Named(roles, role->name()));
  // Stored before OnRegister, so the role can already be looked up there. The reference is to the
  // role itself and survives growth of the list.
  Role& added = *roles.emplace_back(std::move(role));
  added.OnRegister();
  return added;
}

// Mediators go first, so the proxies are still registered during their OnRemove. Each loop tests
// the list afresh, since OnRemove may change it.
void Facade::RemoveAll() {
  while (!mediators_.empty()) Remove(mediators_.back().get());
  while (!proxies_.empty()) Remove(proxies_.back().get());
  std::exchange(removed_, {});
}

}  // namespace hall

// Features meet through named notifications. A proxy holds a feature's data and requests, a mediator hands
// notifications to a window, and a command is made afresh for each notification of its name. The facade owns
// them all; delivery is synchronous.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/fwd.h"
#include "engine/base/value.h"

namespace hall {

struct Notification {
  std::string name;
  Value body;
  std::string type;
};

// What proxies and mediators share. Removal ends their references and callbacks at once, but frees them only
// at the end of the frame, so one may remove itself inside its own handler.
class Role : public Tracked {
 public:
  explicit Role(std::string_view name) : name_(name) {}

  const std::string& name() const { return name_; }

  virtual void OnRegister() {}
  virtual void OnRemove() {}

 private:
  std::string name_;
};

class Proxy : public Role {
 public:
  using Role::Role;
};

// Says what it listens to in its constructor or in OnRegister:
//   Listen("RANK_LIST_RES", [this](const Value& body) { window_->Fill(body.Get<pb::RankListRes>()); });
class Mediator : public Role {
 public:
  using Role::Role;

  // The handler takes the body, or nothing.
  template <class F>
  void Listen(std::string_view notification, F handler) {
    interests_.emplace(notification, detail::Adapt<const Value&>(*this, std::move(handler)));
  }
  // The same for a handler that belongs to someone else, such as a member function of the window.
  template <class Owner, class F>
  void Listen(std::string_view notification, Owner& owner, F handler) {
    interests_.emplace(notification, Owned<void(const Value&)>(owner, std::move(handler)));
  }

  void HandleNotification(const Notification& notification);

 private:
  std::multimap<std::string, std::function<void(const Value&)>, std::less<>> interests_;
};

class Command {
 public:
  virtual ~Command() = default;
  virtual void Execute(const Notification& notification) = 0;
};

class Facade : public Tracked {
 public:
  using CommandMaker = std::function<std::unique_ptr<Command>()>;

  Facade();

  // Runs the name's command, then the listening mediators in the order they were registered. One that is
  // removed before its turn is passed over; one that is added meanwhile waits for the next notification.
  void SendNotification(std::string_view name, Value body = {}, std::string_view type = {});

  // A later command for the same name takes the earlier one's place.
  void RegisterCommand(std::string_view notification, CommandMaker make);
  template <class T>
  void RegisterCommand(std::string_view notification) {
    RegisterCommand(notification, [] { return std::unique_ptr<Command>(new T()); });
  }
  void RemoveCommand(std::string_view notification);
  bool HasCommand(std::string_view notification) const;

  // An earlier proxy of the same name is removed first.
  Proxy& RegisterProxy(std::unique_ptr<Proxy> proxy);
  template <class T, class... A>
  T& RegisterProxy(A&&... args) {
    return static_cast<T&>(RegisterProxy(std::unique_ptr<Proxy>(new T(std::forward<A>(args)...))));
  }
  Proxy* RetrieveProxy(std::string_view name) const;
  // The registered one of that class, or null.
  template <class T>
  T* RetrieveProxy() const {
    return FirstOf<T>(proxies_);
  }
  bool HasProxy(std::string_view name) const { return RetrieveProxy(name) != nullptr; }
  void RemoveProxy(std::string_view name);

  // An earlier mediator of the same name is removed first.
  Mediator& RegisterMediator(std::unique_ptr<Mediator> mediator);
  template <class T, class... A>
  T& RegisterMediator(A&&... args) {
    return static_cast<T&>(RegisterMediator(std::unique_ptr<Mediator>(new T(std::forward<A>(args)...))));
  }
  Mediator* RetrieveMediator(std::string_view name) const;
  template <class T>
  T* RetrieveMediator() const {
    return FirstOf<T>(mediators_);
  }
  bool HasMediator(std::string_view name) const { return RetrieveMediator(name) != nullptr; }
  void RemoveMediator(std::string_view name);

  // Exactly this one, whatever has taken its name since. Null is fine.
  void Remove(const Role* role);
  size_t RoleCount() const { return proxies_.size() + mediators_.size(); }

  static void Describe(Type<Facade>& type);

 private:
  using Roles = std::vector<std::unique_ptr<Role>>;

  template <class T>
  static T* FirstOf(const Roles& roles) {
    for (size_t i = 0; i < roles.size(); ++i) {
      if (T* found = dynamic_cast<T*>(roles[i].get())) return found;
    }
    return nullptr;
  }
  static Role* Named(const Roles& roles, std::string_view name);
  Role& Register(Roles& roles, std::unique_ptr<Role> role);
  void RemoveAll();

  std::map<std::string, CommandMaker, std::less<>> commands_;
  Roles proxies_, mediators_, removed_;
};

}  // namespace hall

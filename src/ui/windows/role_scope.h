// Registers proxies and mediators with the facade on someone's behalf, and later removes exactly those: never
// a namesake that a newer window has registered meanwhile. Every window has one, `roles()`.
//
//   roles().AddProxy<RankProxy>();
//   roles().Listen("RANK_LIST_RES", *this, &RankWindow::OnList);
#pragma once

#include <string_view>
#include <vector>

#include "core/base/app_facade.h"

namespace hall {

class RoleScope {
 public:
  RoleScope() = default;
  RoleScope(const RoleScope&) = delete;
  RoleScope& operator=(const RoleScope&) = delete;
  ~RoleScope() { Clear(); }

  // Each takes the place of an earlier one of its name, so a window may add them whenever it shows.
  template <class T, class... A>
  T& AddProxy(A&&... args) {
    return Keep(facade().RegisterProxy<T>(std::forward<A>(args)...));
  }
  template <class T, class... A>
  T& AddMediator(A&&... args) {
    return Keep(facade().RegisterMediator<T>(std::forward<A>(args)...));
  }

  // Hears one notification without a mediator class. The handler takes the body, or nothing, and replaces the
  // one that this scope had for the name.
  template <class Owner, class F>
  void Listen(std::string_view notification, Owner& owner, F handler) {
    NewListener(notification).Listen(notification, owner, std::move(handler));
  }

  // Removes them, newest first.
  void Clear();

 private:
  template <class T>
  T& Keep(T& role) {
    Remember(role);
    return role;
  }
  void Remember(Role& role);
  Mediator& NewListener(std::string_view notification);

  std::vector<Ref<Role>> roles_;
};

}  // namespace hall

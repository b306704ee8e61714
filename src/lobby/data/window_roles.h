// The proxies and mediators that a window has registered. The window holds one as a member, and on closing
// removes exactly those, whatever has taken their names since:
//
//   Show:  roles_.Clear();  proxy_ = roles_.Add<RankProxy>();  roles_.Add<RankMediator>(*this);
//   Hide:  roles_.Clear();
#pragma once

#include <utility>
#include <vector>

#include "core/base/app_facade.h"

namespace hall {

class WindowRoles {
 public:
  WindowRoles() = default;
  WindowRoles(const WindowRoles&) = delete;
  WindowRoles& operator=(const WindowRoles&) = delete;
  ~WindowRoles() { Clear(); }

  // Makes a proxy or a mediator and registers it.
  template <class T, class... A>
  T& Add(A&&... args) {
    T* role = nullptr;
    if constexpr (std::is_base_of_v<Proxy, T>) {
      role = &facade().RegisterProxy<T>(std::forward<A>(args)...);
    } else {
      role = &facade().RegisterMediator<T>(std::forward<A>(args)...);
    }
    roles_.emplace_back(role);
    return *role;
  }

  void Clear() {
    for (const Ref<Role>& role : std::exchange(roles_, {})) {
      if (role) facade().Remove(role);
    }
  }

 private:
  std::vector<Ref<Role>> roles_;
};

}  // namespace hall

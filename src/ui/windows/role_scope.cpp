/*
 * Remembers by reference the roles registered through it and removes them newest first, skipping
 * those already gone.
 */
#include "ui/windows/role_scope.h"

#include <fmt/format.h>

namespace hall {

void RoleScope::Clear() {
  while (!roles_.empty()) {
    const Ref<Role> role = roles_.back();
    // Taken off the list before its removal, so that a removal leading back here cannot meet it
    // again.
    roles_.pop_back();
    if (role) facade().Remove(role);
  }
}

void RoleScope::Remember(Role& role) {
  std::erase_if(roles_, [](const Ref<Role>& earlier) { return !earlier; });
  roles_.emplace_back(role);
}

Mediator& RoleScope::NewListener(std::string_view notification) {
  // The scope's address in the name keeps two scopes that hear the same notification from
  // replacing each other's mediator, while a second `Listen` in one scope does replace the first.
  return AddMediator<Mediator>(fmt::format("{}@{}", notification, fmt::ptr(this)));
}

}  // namespace hall

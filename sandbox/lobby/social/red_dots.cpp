/*
 * Keeps a set of lit dots per player and sends the whole set whenever it changes. Arrival sends it
 * too, so a player who signs in again sees the dots lit earlier.
 */
#include "sandbox/lobby/social/red_dots.h"

#include "protocol/lobby/profile.pb.h"
#include "sandbox/lobby/signin/players.h"

namespace hall::sandbox {

RedDots::RedDots(Sandbox& sandbox) : Feature(sandbox, "red dots") {
  sandbox.Get<Players>().OnArrival([this](Client& client) { Push(client.account()); });
}

void RedDots::Light(const Account& account, Dot dot, bool lit) {
  std::set<Dot>& dots = lit_[account.id];
  // `insert` and `erase` both report whether the set changed, so lighting a lit dot sends nothing.
  const bool changed = lit ? dots.insert(dot).second : dots.erase(dot) > 0;
  if (changed) Push(account);
}

void RedDots::Push(const Account& account) {
  const std::set<Dot>& dots = lit_[account.id];
  pb::MainPageRedPoint push;
  push.set_itaskredpoint(dots.contains(Dot::Task));
  push.set_iemailredpoint(dots.contains(Dot::Mail));
  push.set_iservicepoint(dots.contains(Dot::Service));
  push.set_ifriendpoint(dots.contains(Dot::Friend));
  gate().SendTo(account, MsgID::MSGID_REDPOINT_RES, push);
}

}  // namespace hall::sandbox

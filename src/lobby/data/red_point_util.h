// The flags behind the lobby's red dots: each says that a feature has something new to look at. Whoever
// writes one calls `Announce`, and every window that shows a dot then asks again. A sign-out clears them.
#pragma once

#include "engine/base/fwd.h"
#include "engine/base/ref.h"

namespace hall {

namespace pb {
class MainPageRedPoint;  // protocol/lobby/profile.pb.h
}

struct RedPointUtil : Tracked {
  // Every other value counts as clear.
  static constexpr int kLit = 1;

  static RedPointUtil& Ins();
  static void Describe(Type<RedPointUtil>& type);

  // Takes all but the chat flag from the gate's push.
  static void SetRedPoint(const pb::MainPageRedPoint& res);
  // Publishes "taskStateChange".
  static void Announce();

  static bool IsHaveTaskPoint() { return Ins().taskPoint == kLit; }
  static bool IsHaveEmailPoint() { return Ins().emailPoint == kLit; }
  static bool IsHaveServicePoint() { return Ins().servicePoint == kLit; }
  static bool IsHaveChatPoint() { return Ins().chatPoint == kLit; }
  // A pending application lights it too.
  static bool IsHaveFriendPoint();
  // The dot of a game's settings button.
  static bool IsHaveRedPoint() { return IsHaveChatPoint() || IsHaveServicePoint(); }

  void Clear() { *this = {}; }

  int taskPoint = 0;
  int emailPoint = 0;
  int servicePoint = 0;
  int friendPoint = 0;
  int chatPoint = 0;
};

}  // namespace hall

// Other players' pending applications to become the player's friend, and the friends window's limits and
// list positions. Whoever changes the applications calls `RedPointUtil::Announce`. A sign-out clears them.
#pragma once

#include <memory>

#include "engine/base/fwd.h"
#include "engine/base/ref.h"

namespace hall {

namespace pb {
class ApplyUsrData;  // protocol/lobby/friend.pb.h
class SAGetApplyList;
}  // namespace pb

struct FriendUtil : Tracked {
  static constexpr int MaxFriendCount = 100;
  // The most gifts that one request collects.
  static constexpr int MaxRecieveCount = 20;

  static FriendUtil& Ins();
  static void Describe(Type<FriendUtil>& type);

  static void SetApplications(const pb::SAGetApplyList& list);
  // At the end, even when that player has applied before.
  static void AddApplication(const pb::ApplyUsrData& application);
  static void RemoveApplicationsOf(int userId);
  static bool HasApplications();

  void Clear() { *this = {}; }

  // The rows to which the two lists scroll when they are next rebuilt.
  int curSendIndex = 0;
  int curRecieveIndex = 0;
  // Null until the list or a first application has arrived.
  std::shared_ptr<pb::SAGetApplyList> applyList;
};

}  // namespace hall

/*
 * Keeps the pending applications in one shared message and edits it in place. Whoever holds
 * `applyList` therefore sees additions and removals, until SetApplications puts a new message in
 * its place. The pointer may be null, so each function that reads or edits the list deals with
 * that first.
 */
#include "lobby/data/friend_util.h"

#include <algorithm>

#include "core/base/offer.h"
#include "protocol/lobby/friend.pb.h"

namespace hall {

FriendUtil& FriendUtil::Ins() { return The<FriendUtil>(); }

void FriendUtil::Describe(Type<FriendUtil>& type) {
  type.Single()
      .FIELD(FriendUtil, curSendIndex)
      .FIELD(FriendUtil, curRecieveIndex)
      .FIELD(FriendUtil, applyList);
  type.Computed("MaxFriendCount", [](FriendUtil&) { return MaxFriendCount; });
  type.Computed("MaxRecieveCount", [](FriendUtil&) { return MaxRecieveCount; });
}

void FriendUtil::SetApplications(const pb::SAGetApplyList& list) {
  Ins().applyList = std::make_shared<pb::SAGetApplyList>(list);
}

void FriendUtil::AddApplication(const pb::ApplyUsrData& application) {
  // Creates an empty list, so that the line below has a message to append to.
  if (!Ins().applyList) SetApplications({});
  *Ins().applyList->add_applyusrdata() = application;
}

void FriendUtil::RemoveApplicationsOf(int userId) {
  if (!Ins().applyList) return;
  auto& applications = *Ins().applyList->mutable_applyusrdata();
  const auto isTheirs = [userId](const pb::ApplyUsrData& one) { return one.applyusrid() == userId; };
  // remove_if moves the kept applications to the front and erase cuts off the rest, so repeated
  // applications of one player all go.
  applications.erase(std::remove_if(applications.begin(), applications.end(), isTheirs), applications.end());
}

bool FriendUtil::HasApplications() { return Ins().applyList && Ins().applyList->applyusrdata_size() > 0; }

}  // namespace hall

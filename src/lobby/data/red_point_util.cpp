/*
 * Copies the flags of the gate's message into the single RedPointUtil and tells the windows
 * through a separate publish. SetRedPoint itself publishes nothing, so the dots on screen follow
 * only after Announce.
 */
#include "lobby/data/red_point_util.h"

#include "core/base/offer.h"
#include "lobby/data/friend_util.h"
#include "lobby/data/publish.h"
#include "protocol/lobby/profile.pb.h"

namespace hall {

RedPointUtil& RedPointUtil::Ins() { return The<RedPointUtil>(); }

void RedPointUtil::Describe(Type<RedPointUtil>& type) {
  using R = RedPointUtil;
  type.Single().FIELD(R, taskPoint).FIELD(R, emailPoint).FIELD(R, servicePoint).FIELD(R, friendPoint);
  type.FIELD(R, chatPoint).OFFER(R, SetRedPoint).OFFER(R, Announce).OFFER(R, IsHaveRedPoint);
  type.OFFER(R, IsHaveTaskPoint).OFFER(R, IsHaveEmailPoint).OFFER(R, IsHaveServicePoint);
  type.OFFER(R, IsHaveChatPoint).OFFER(R, IsHaveFriendPoint);
}

void RedPointUtil::SetRedPoint(const pb::MainPageRedPoint& res) {
  RedPointUtil& flags = Ins();
  // Each flag is overwritten, not merged, so a zero in the message puts out a dot that was lit.
  // The chat flag keeps its value.
  flags.taskPoint = res.itaskredpoint();
  flags.emailPoint = res.iemailredpoint();
  flags.servicePoint = res.iservicepoint();
  flags.friendPoint = res.ifriendpoint();
}

void RedPointUtil::Announce() { Publish(HubNoti::taskStateChange); }

bool RedPointUtil::IsHaveFriendPoint() { return Ins().friendPoint == kLit || FriendUtil::HasApplications(); }

}  // namespace hall

/*
 * Answers the wheel's two requests from its own fields instead of a server. OnCreate puts the
 * component in a shared slot that Instance reads, and OnDestroy empties it. Each request method
 * builds a reply and hands it straight to the hub's method for such replies.
 */
#include "lobby/profile/wheel/rotate_plate_test.h"

#include "core/base/offer.h"
#include "engine/base/log.h"
#include "lobby/signin/public_proxy.h"
#include "protocol/lobby/lucky_wheel.pb.h"

namespace hall {
namespace {

struct TestPlate {
  Ref<RotatePlateTest> instance;
};

}  // namespace

RotatePlateTest* RotatePlateTest::Instance() { return The<TestPlate>().instance.get(); }

void RotatePlateTest::Describe(Type<RotatePlateTest>& type) {
  using T = RotatePlateTest;
  type.FIELD(T, freeCount).FIELD(T, rewardID).FIELD(T, rewardType).FIELD(T, curRewardCount);
  type.OFFER(T, Instance).METHOD(T, SendRotateStartRes).METHOD(T, GetFreeRes);
}

void RotatePlateTest::OnCreate() { The<TestPlate>().instance = Ref(this); }

void RotatePlateTest::OnDestroy() {
  // A later component may have taken the slot already, so only the one that still holds it clears
  // it.
  if (The<TestPlate>().instance.get() == this) The<TestPlate>().instance = {};
}

// Its answer has no `isSuccess`, so the window does not turn for it.
void RotatePlateTest::SendRotateStartRes(const pb::TurnTableCTS& request) {
  Log::Info("buff.isFree{}", request.isfree());
  pb::TurnTableSTC reply;
  reply.set_irewardid(rewardID);
  reply.set_irewardtype(rewardType);
  reply.set_icurrewardcount(curRewardCount);
  PublicProxy::Ins().RotatePlateMsgRes(reply);
}

void RotatePlateTest::GetFreeRes() {
  pb::TurnTableGetFreeSTC reply;
  reply.set_freecount(freeCount);
  PublicProxy::Ins().GetFreeMsgRes(reply);
}

}  // namespace hall

#include "games/slots/shz/shz_proxy.h"

#include "core/base/app_facade.h"
#include "engine/base/log.h"
#include "protocol/games/slots_bonus.pb.h"

namespace hall {
namespace {

ShzProxy*& Last() {
  static ShzProxy* last = nullptr;
  return last;
}

}  // namespace

ShzProxy* ShzProxy::instances() { return Last(); }

ShzProxy::ShzProxy() : NetProxy(NAME) {
  Last() = this;
  Handle(game(), MsgID::MSGID_SLOTO_MARQUEE_SPIN_RES, &ShzProxy::marqueeSpinRes);
  Handle(game(), MsgID::MSGID_SLOTO_COMPARE_RES, &ShzProxy::compareRes);
}

ShzProxy::~ShzProxy() {
  if (Last() == this) Last() = nullptr;
}

void ShzProxy::SendMaryReQ(const pb::MarqueeSpinReQ& request) {
  game().SendMsg(MsgID::MSGID_SLOTO_MARQUEE_SPIN_REQ, request);
}

void ShzProxy::SendCompareReQ(const pb::CompareReQ& request) {
  game().SendMsg(MsgID::MSGID_SLOTO_COMPARE_REQ, request);
}

bool ShzProxy::marqueeSpinRes(std::shared_ptr<const pb::MarqueeSpinRes> reply) {
  if (!reply || !reply->isuccess()) return false;
  facade().SendNotification(ShzNoti::SLOTS_MARQUEE_RES, Value(reply));
  return true;
}

bool ShzProxy::compareRes(std::shared_ptr<const pb::CompareRes> reply) {
  if (!reply) return false;
  // The chips after the throw are the panel's to take, once it has judged the answer: one that it refuses,
  // or did not ask for, changes nothing.
  facade().SendNotification(ShzNoti::SLOTS_COMPARE_RES, Value(reply));
  return true;
}

}  // namespace hall

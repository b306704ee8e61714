/*
 * Lays out two kinds of rows whose height follows their content. RecentReplyItem is filled by the
 * customer-service window from one group of question and answer, and stacks the two labels on a
 * background. LeaveWordCell gets its fields from outside, and setHeight then fits its background
 * to them. A row sizes only itself: placing it among the others is left to the list that holds it.
 */
#include "lobby/social/service/service_rows.h"

#include "core/base/offer.h"
#include "engine/input/pointer_listener.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "lobby/social/service/customer_service_proxy.h"
#include "protocol/lobby/chat.pb.h"
#include "ui/language/lan_util.h"

namespace hall {
namespace {

constexpr float kReplyGap = 20;
constexpr float kBottomMargin = 12;
constexpr float kPostHeight = 80;
constexpr float kPostLeft = -339;

constexpr int kAskedSuperiorText = 905032;
constexpr int kAskedHallText = 905033;
constexpr int kSuperiorAnswerText = 905034;
constexpr int kServiceAnswerText = 905035;
constexpr int kSuperiorSilentText = 905036;
constexpr int kHallSilentText = 905037;

bool ConcernsSuperior(const pb::ServiceMessageItem& item) {
  return item.type() == CustomerServiceProxy::kSuperior;
}

std::string ReplyText(const pb::ServiceMessageGroup& group) {
  const pb::ServiceMessageItem& reply = group.streply();
  // An empty answer means that nobody has replied yet. Its type then says nothing useful, so the
  // side that is still silent is taken from the question.
  if (reply.szcontent().empty()) {
    return LanUtil::getValue(ConcernsSuperior(group.stquestion()) ? kSuperiorSilentText : kHallSilentText);
  }
  // An actual answer is headed by its own type, which names who answered and not who was asked.
  return LanUtil::getValue(ConcernsSuperior(reply) ? kSuperiorAnswerText : kServiceAnswerText) + "\n" +
         reply.szcontent();
}

}  // namespace

void RecentReplyItem::Describe(Type<RecentReplyItem>& type) {
  using R = RecentReplyItem;
  type.Field("bg", &R::bg_).Field("question", &R::question_).Field("reply", &R::reply_).METHOD(R, Show);
}

void RecentReplyItem::Show(const pb::ServiceMessageGroup& group) {
  const pb::ServiceMessageItem& asked = group.stquestion();
  question_->SetLiteral(LanUtil::getValue(ConcernsSuperior(asked) ? kAskedSuperiorText : kAskedHallText) +
                        "\n" + asked.szcontent());
  reply_->SetLiteral(ReplyText(group));
  // Both texts must be set by now, since the heights read here depend on them. With the background
  // at y 0 and a question 30 high, the answer starts at 0 - 30 - 20 = -50.
  reply_->object().SetLocalY(bg_->object().localPosition().y - question_->height() - kReplyGap);
  // With that question and an answer 40 high, the background becomes 30 + 20 + 40 + 12 = 102 high.
  bg_->SetHeight(question_->height() + kReplyGap + reply_->height() + kBottomMargin);
}

void LeaveWordCell::Describe(Type<LeaveWordCell>& type) {
  using C = LeaveWordCell;
  // Offered under the members' exact names, so renaming a member also changes what scripts must
  // use.
  type.FIELD(C, cellWidget).FIELD(C, BgSprite).FIELD(C, headImage).FIELD(C, userGender).FIELD(C, userName);
  type.FIELD(C, time).FIELD(C, messageLabel).FIELD(C, repllyLabel).FIELD(C, moreBtn).FIELD(C, replyGo);
  type.FIELD(C, replyList)
      .FIELD(C, CurrentIndex)
      .FIELD(C, currentReplyY)
      .FIELD(C, replyLabCount)
      .FIELD(C, replyCount);
  type.METHOD(C, setHeight).METHOD(C, replyMsgHandle);
}

void LeaveWordCell::OnStart() {
  OnTap(*this, cellWidget, [this] { replyMsgHandle(); });
}

void LeaveWordCell::setHeight() {
  // Replies run downwards, so currentReplyY is zero or negative. At 0 the post is 80 high; at -120
  // it is 80 + 120 = 200 high.
  const float height = kPostHeight - static_cast<float>(currentReplyY);
  cellWidget->SetHeight(height);
  BgSprite->SetHeight(height);
  // The centre is moved up by half the height, for example to y 100 when the height is 200.
  BgSprite->object().SetLocalPosition({kPostLeft, height / 2, 0});
}

}  // namespace hall

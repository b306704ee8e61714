/*
 * Fills one row from its own copy of a mail and turns the player's clicks into requests.
 * `SetMailInfo` stores the copy and redraws everything, while the window's tick calls
 * `refreshTime` alone. A click on read, collect or delete posts an operation and leaves the row as
 * it is until the window fills it again; cancelling a trade goes straight to the proxy.
 */
#include "lobby/social/mail/mail.h"

#include "core/base/app_facade.h"
#include "core/base/global_variable.h"
#include "core/base/offer.h"
#include "engine/base/text.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "lobby/data/hall_data.h"
#include "lobby/social/mail/email_proxy.h"
#include "lobby/social/players_text.h"
#include "protocol/lobby/player.pb.h"
#include "protocol/lobby/trade.pb.h"
#include "ui/language/lan_util.h"
#include "ui/windows/prompts.h"

namespace hall {
namespace {

constexpr int kDeleteUncollectedText = 2858;
constexpr int kSecondsText = 2862;
constexpr size_t kPreviewLength = 120;
constexpr char kReceiveSprite[] = "but_receive";
constexpr Color kReadColor{0.5f, 0.5f, 0.5f, 1};
constexpr Color kUnreadColor{1, 1, 1, 1};

std::string TimeLeftText(int64_t seconds) {
  struct Unit {
    int64_t seconds;
    int text;
  };
  // Runs from the largest unit down and takes the first that is strictly exceeded, dropping the
  // remainder: 90000 seconds give 1 with text 2859. An exact unit falls to the next one, so 3600
  // gives 60 with text 2861, and 60 stays in seconds.
  for (const Unit unit : {Unit{86400, 2859}, Unit{3600, 2860}, Unit{60, 2861}}) {
    if (seconds > unit.seconds) return LanUtil::getValue(unit.text, seconds / unit.seconds);
  }
  return LanUtil::getValue(kSecondsText, seconds);
}

}  // namespace

void Mail::Describe(Type<Mail>& type) {
  type.Field("senderName", &Mail::senderName_)
      .Field("shortContent", &Mail::shortContent_)
      .Field("date", &Mail::date_);
  type.Field("txt_time", &Mail::txt_time_)
      .Field("btnGet", &Mail::btnGet_)
      .Field("btnCancle", &Mail::btnCancle_);
  type.Computed("mailInfo", &Mail::mailInfo).METHOD(Mail, SetMailInfo).METHOD(Mail, UpdateMailInfo);
  type.METHOD(Mail, SetState).METHOD(Mail, refreshTime).METHOD(Mail, OnClickRead).METHOD(Mail, OnClickGet);
  type.METHOD(Mail, OnClickDelete).METHOD(Mail, OnClickCancle);
}

void Mail::SetMailInfo(const pb::MailItem& mail) {
  mailInfo_ = mail;
  UpdateMailInfo();
}

void Mail::UpdateMailInfo() {
  const bool attached = mailInfo_.iattachtype() != pb::NONE;
  const bool merchant = HallData::Player().iuserviplevel() >= globals().yinshangVip;
  senderName_->SetLiteral(mailInfo_.szsendname());
  shortContent_->SetLiteral(OneLine(mailInfo_.szmailcontent(), kPreviewLength));
  date_->SetLiteral(Replaced(Replaced(mailInfo_.szmaildate(), "T", " "), "Z", " "));
  // A collected attachment greys the row even if the read state is still 0. The reward state
  // counts only when there is an attachment.
  SetState(mailInfo_.ireadstate() > 0 || (attached && mailInfo_.irewardstate() > 0));
  btnGet_->SetSpriteName(kReceiveSprite);
  btnGet_->object().SetActive(HasUncollected());
  // Shown only for a trade mail without an attachment, and only to a player whose VIP level
  // reaches `yinshangVip`.
  btnCancle_->SetActive(!attached && mailInfo_.iistrade() > 0 && merchant);
  refreshTime(mailInfo_);
}

void Mail::SetState(bool read) {
  for (const Ref<Label>& label : {senderName_, shortContent_, date_})
    label->SetColor(read ? kReadColor : kUnreadColor);
}

// Reads the mail passed in and not `mailInfo_`: the window counts down its own list, and the row's
// copy keeps the time it was filled with. At 0 or below it emits on each call, so the listener has
// to cope with repeats.
void Mail::refreshTime(const pb::MailItem& mail) {
  txt_time_->SetText(TimeLeftText(mail.ilasttime()));
  if (mail.ilasttime() <= 0) expired.Emit(mail.imailid());
}

void Mail::OnClickRead() {
  RequestMailOperation(mailInfo_.imailid(), pb::READ);
  // Sends the whole text, not the shortened preview, and does not wait for the reply to the read
  // request.
  facade().SendNotification(EmailNoti::EMAIL_SHOWDETAILWINDOW, mailInfo_.szmailcontent());
}

void Mail::OnClickGet() { RequestMailOperation(mailInfo_.imailid(), pb::GETREWARDS); }

void Mail::OnClickDelete() {
  // By id, since the row may show another mail by the time the player answers.
  const auto remove = [id = mailInfo_.imailid()] { RequestMailOperation(id, pb::DELETE); };
  // Without an uncollected attachment nothing can be lost, so the mail is deleted without a
  // question.
  if (!HasUncollected()) return remove();
  AskPlayer(LanUtil::getValue(kDeleteUncollectedText), {*this, remove});
}

void Mail::OnClickCancle() {
  pb::SQCancelTrade request;
  request.set_mailid(mailInfo_.imailid());
  // If no proxy is registered, the click does nothing.
  if (EmailProxy* const proxy = EmailProxy::instances()) proxy->SendCancelTrade(request);
}

}  // namespace hall

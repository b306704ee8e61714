/*
 * Runs each player's mailbox: letters arrive through Deliver, are listed by OnList, and are read,
 * collected or deleted through OnOperate. They sit in `boxes_` under the account's id, each with
 * its moment of expiry beside the mail. Delivery, listing, operations and removal all end in
 * RefreshDot, which keeps the mail dot in step with the unread letters.
 */
#include "sandbox/lobby/social/post_office.h"

#include <fmt/chrono.h>

#include <algorithm>

#include "protocol/lobby/result.pb.h"
#include "protocol/lobby/trade.pb.h"
#include "protocol/result_code.h"
#include "sandbox/lobby/signin/players.h"
#include "sandbox/lobby/social/red_dots.h"

namespace hall::sandbox {
namespace {

constexpr int64_t kHour = 3600;
constexpr int64_t kLifetime = 7 * 24 * kHour;

struct Greeting {
  const char* sender;
  const char* text;
  pb::MailAttachType attachment;
  int64_t amount;
  // Affects only the date shown; the lifetime starts at delivery.
  int hoursAgo;
};

constexpr Greeting kGreetings[] = {
    {"Game Hall", "Welcome to the hall! Here are 2,000 chips to get you started. Good luck at the tables.",
     pb::CHIPS, 2000 * kChip, 1},
    {"Game Hall", "Five diamonds for your first visit. Exchange them for chips whenever you like.",
     pb::DIAMOND, 5, 2},
    {"Customer service",
     "Keep your account safe: our staff will never ask for your password. Bind a phone number on your "
     "profile, "
     "and you can get your account back at any time.",
     pb::NONE, 0, 26},
};

}  // namespace

PostOffice::PostOffice(Sandbox& sandbox) : Feature(sandbox, "post office") {
  sandbox.Get<Players>().OnArrival([this](Client& client) { Welcome(client); });
  Handle(gate(), MsgID::MSGID_EMAILDATA_REQ, &PostOffice::OnList);
  Handle(gate(), MsgID::MSGID_OPERATEEMAIL_REQ, &PostOffice::OnOperate);
  Handle(gate(), MsgID::MSGID_CHIPS_CANCEL_TRADE, &PostOffice::OnCancelTrade);
  Control("mail",
          [this](const Value& mail) { return Deliver(this->sandbox().player(), mail.As<pb::MailItem>()); });
}

// Fills in what the mail lacks: the present as its date, and seven days, or 604,800 seconds, as
// its lifetime. The id is assigned here whatever the mail brought, and is the one that Recall
// expects.
int64_t PostOffice::Deliver(const Account& account, pb::MailItem mail) {
  const int64_t id = next_id_++;
  mail.set_imailid(id);
  if (!mail.has_szmaildate()) mail.set_szmaildate(DateText(0));
  const double expires = now() + static_cast<double>(mail.has_ilasttime() ? mail.ilasttime() : kLifetime);
  boxes_[account.id].push_back({std::move(mail), expires});
  RefreshDot(account);
  return id;
}

bool PostOffice::Recall(const Account& account, int64_t mailId) {
  const pb::MailItem* const mail = Find(account, mailId);
  // A letter whose attachment has been collected cannot be taken back.
  if (!mail || mail->irewardstate() > 0) return false;
  Remove(account, mailId);
  return true;
}

void PostOffice::Welcome(Client& client) {
  // The insertion succeeds only at the first arrival, so a reconnection brings no second set of
  // letters.
  if (!welcomed_.insert(client.account().id).second) return;
  for (const Greeting& greeting : kGreetings) {
    pb::MailItem mail;
    mail.set_szsendname(greeting.sender);
    mail.set_szmailcontent(greeting.text);
    mail.set_iattachtype(greeting.attachment);
    mail.set_iattachcounts(greeting.amount);
    mail.set_szmaildate(DateText(static_cast<double>(greeting.hoursAgo * kHour)));
    Deliver(client.account(), std::move(mail));
  }
}

void PostOffice::OnList(Client& client) {
  std::vector<Letter>& box = boxes_[client.account().id];
  // Letters with less than a second left go as well, because the cast to whole seconds below would
  // turn 0.7 into 0.
  std::erase_if(box, [this](const Letter& letter) { return letter.expires < now() + 1; });
  pb::EmailDataListRes reply;
  reply.set_iresultid(kResultSuccess);
  for (Letter& letter : box) {
    letter.mail.set_ilasttime(static_cast<int64_t>(letter.expires - now()));
    *reply.add_astemaildatalist() = letter.mail;
  }
  client.Send(MsgID::MSGID_EMAILDATA_RES, reply);
  // The last unread letter may just have expired.
  RefreshDot(client.account());
}

void PostOffice::OnOperate(Client& client, const pb::OperateMailReq& request) {
  Account& account = client.account();
  pb::OperateMailRes reply;
  reply.set_imailid(request.imailid());
  reply.set_ioperatetype(request.ioperatetype());
  pb::MailItem* const mail = Find(account, request.imailid());
  // Only GETREWARDS can fail on a letter that exists. Success of any kind also marks the letter as
  // read.
  const bool done = mail && (request.ioperatetype() != pb::GETREWARDS || Collect(account, *mail, reply));
  if (done) mail->set_ireadstate(1);
  // Removal comes last because `mail` points into the box and dangles afterwards.
  if (done && request.ioperatetype() == pb::DELETE) Remove(account, request.imailid());
  reply.set_iresultid(done ? kResultSuccess : pb::FAILURE_GENERAL);
  client.Send(MsgID::MSGID_OPERATEEMAIL_RES, reply);
  RefreshDot(account);
}

bool PostOffice::Collect(Account& account, pb::MailItem& mail, pb::OperateMailRes& reply) {
  // Together with the mark set next, this makes an attachment pay no more than once.
  if (mail.iattachtype() == pb::NONE || mail.irewardstate() > 0) return false;
  mail.set_irewardstate(1);
  if (mail.iattachtype() == pb::DIAMOND) wallet().Give(account, mail.iattachcounts(), Currency::Diamonds);
  if (mail.iattachtype() == pb::CHIPS) wallet().Give(account, mail.iattachcounts());
  // The reply names the sender and the amount only for chips that came with a sender's id; the
  // greetings set none.
  if (mail.iattachtype() == pb::CHIPS && mail.isendid() != 0) {
    reply.set_strsendplayerid(mail.isendid());
    reply.set_isendchipnum(mail.iattachcounts());
  }
  return true;
}

void PostOffice::OnCancelTrade(Client& client, const pb::SQCancelTrade& request) {
  Account& account = client.account();
  const pb::MailItem* const mail = Find(account, request.mailid());
  // Evaluated from left to right, so `cancel_` runs only for an existing trade letter, and only if
  // it has been set. Unless it agrees, the letter stays in the box.
  const bool undone = mail && mail->iistrade() > 0 && cancel_ && cancel_(account, request.mailid());
  if (undone) Remove(account, request.mailid());
  pb::SACancelTrade reply;
  reply.set_ret(undone ? pb::SUCCESS_GENERAL : pb::ERR_TRADE_FAIL);
  reply.set_mailid(request.mailid());
  client.Send(MsgID::MSGID_CHIPS_CANCEL_TRADE, reply);
}

// The result points into a vector, so it lasts only until the box changes: Deliver may move the
// letters, and Remove shifts them.
pb::MailItem* PostOffice::Find(const Account& account, int64_t mailId) {
  for (Letter& letter : boxes_[account.id]) {
    if (letter.mail.imailid() == mailId) return &letter.mail;
  }
  return nullptr;
}

void PostOffice::Remove(const Account& account, int64_t mailId) {
  std::erase_if(boxes_[account.id],
                [mailId](const Letter& letter) { return letter.mail.imailid() == mailId; });
  RefreshDot(account);
}

void PostOffice::RefreshDot(const Account& account) {
  const auto unread = [](const Letter& letter) { return letter.mail.ireadstate() < 1; };
  // An empty box has no unread letter, so the dot goes out.
  sandbox().Get<RedDots>().Light(account, Dot::Mail, std::ranges::any_of(boxes_[account.id], unread));
}

std::string PostOffice::DateText(double secondsAgo) const {
  // Counts in whole seconds and formats as UTC, which the closing Z states. A greeting 26 hours
  // old subtracts 93,600.
  const std::time_t time = sandbox().UnixMilliseconds() / 1000 - static_cast<std::time_t>(secondsAgo);
  return fmt::format("{:%Y-%m-%dT%H:%M:%SZ}", fmt::gmtime(time));
}

}  // namespace hall::sandbox

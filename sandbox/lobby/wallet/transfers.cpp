#include "sandbox/lobby/wallet/transfers.h"

#include "protocol/lobby/mail.pb.h"
#include "protocol/lobby/trade.pb.h"
#include "protocol/result_code.h"
#include "sandbox/lobby/signin/players.h"
#include "sandbox/lobby/social/post_office.h"
#include "sandbox/lobby/wallet/safe_box.h"

namespace hall::sandbox {
namespace {

constexpr int kVipBelowMinimum = 14;
constexpr int kCashOutFee = 3;  // percent
constexpr int kCashOutTerms = -1;

std::string Whole(int64_t amount) { return std::to_string(amount / kChip); }

}  // namespace

Transfers::Transfers(Sandbox& sandbox)
    : Feature(sandbox, "transfers"),
      players_(sandbox.Get<Players>()),
      post_(sandbox.Get<PostOffice>()),
      safe_(sandbox.Get<SafeBox>()) {
  Handle(gate(), MsgID::MSGID_CHIPS_TRADEBASEINFO_REQ, &Transfers::OnTerms);
  Handle(gate(), MsgID::MSGID_CHIPS_TRADE_REQ, &Transfers::OnTrade);
  post_.OnCancel([this](Account& sender, int64_t mailId) { return Cancel(sender, mailId); });
  // sandbox.transfer_terms{ minimum = 5000, fee = 2, manager = true }
  Control("transfer_terms", [this](const Value& terms) {
    minimum_ = terms["minimum"].Or(minimum_);
    fee_ = terms["fee"].Or(fee_);
    manager_ = terms["manager"].Or(manager_);
  });
}

void Transfers::OnTerms(Client& client, const pb::TradeBaseInfoReq& request) {
  if (request.ifriendid() == 0) return OnCashOutTerms(client, request);
  const Account* receiver = wallet().Find(request.ifriendid());
  pb::TradeBaseInfoRes reply;
  reply.set_iresultid(receiver && receiver != &client.account() ? pb::SUCCESS_GENERAL : pb::ERR_PLAYINFO);
  if (receiver) {
    reply.set_iminchipscount(minimum_);
    reply.set_itradefee(fee_);
    reply.set_iismanager(manager_ ? 1 : 0);
    reply.set_stplayername(receiver->name);
  }
  client.Send(MsgID::MSGID_CHIPS_TRADEBASEINFO_RES, reply);
}

// Asked with no receiver, for a cash-out: the fee, and the mark of a cash-out's terms.
void Transfers::OnCashOutTerms(Client& client, const pb::TradeBaseInfoReq& request) {
  pb::TradeBaseInfoRes reply;
  const bool covered = request.ichipscount() > 0 && request.ichipscount() <= client.account().chips();
  reply.set_iresultid(covered ? pb::SUCCESS_GENERAL : pb::ERR_CHIP_LOW);
  reply.set_itradefee(kCashOutFee);
  reply.set_iismanager(kCashOutTerms);
  client.Send(MsgID::MSGID_CHIPS_TRADEBASEINFO_RES, reply);
}

int Transfers::Refusal(const Account& sender, const Account* receiver,
                       const pb::ChipsTradeReq& request) const {
  if (!receiver || receiver == &sender || request.iplayerid() != sender.id) return pb::ERR_TRADE_FAIL;
  const bool mayGoBelow = manager_ || sender.vip >= kVipBelowMinimum;
  if (request.ichipscount() <= 0 || (request.ichipscount() < minimum_ && !mayGoBelow))
    return pb::ERR_TRADE_FAIL;
  const std::string* password = safe_.Password(sender);
  const bool typed = !request.stbankpassword().empty();
  if (typed && (!password || *password != request.stbankpassword())) return pb::ERR_TRADE_PASSWORD;
  return kResultSuccess;
}

void Transfers::OnTrade(Client& client, const pb::ChipsTradeReq& request) {
  Account& sender = client.account();
  Account* receiver = wallet().Find(request.ifriendid());
  pb::ChipsTradeRes reply;
  int result = Refusal(sender, receiver, request);
  if (result == kResultSuccess && !wallet().Take(sender, request.ichipscount())) result = pb::ERR_TRADE_FAIL;
  reply.set_iresultid(result);
  if (result != kResultSuccess) return client.Send(MsgID::MSGID_CHIPS_TRADE_RES, reply);

  const int64_t amount = request.ichipscount();
  pb::MailItem gift;
  gift.set_szmailtitle("Chips from " + sender.name);
  gift.set_szmailcontent(sender.name + " has sent you " + Whole(amount) + " chips.");
  gift.set_szsendname(sender.name);
  gift.set_isendid(sender.id);
  gift.set_iattachtype(pb::CHIPS);
  gift.set_iattachcounts(amount);
  const int64_t receiverMail = post_.Deliver(*receiver, std::move(gift));
  pb::MailItem receipt;
  receipt.set_szmailtitle("Chips to " + receiver->name);
  receipt.set_szmailcontent("You have sent " + Whole(amount) + " chips to " + receiver->name +
                            ". You can take them back until they are collected.");
  receipt.set_szsendname("Game Hall");
  receipt.set_iistrade(1);
  const int64_t senderMail = post_.Deliver(sender, std::move(receipt));
  sent_[senderMail] = {receiver->id, receiverMail, amount};

  reply.set_imytotalchips(sender.chips());
  reply.set_strtargetplayerid(receiver->id);
  reply.set_itradenum(amount);
  reply.set_iemailid(senderMail);
  client.Send(MsgID::MSGID_CHIPS_TRADE_RES, reply);
  players_.SendShortData(sender);
  pb::ReceiveTradeChips notice;
  notice.set_szfriendnickname(sender.name);
  notice.set_itradechips(amount);
  gate().SendTo(*receiver, MsgID::MSGID_RECIEVE_TRADECHIPS_RES, notice);
}

bool Transfers::Cancel(Account& sender, int64_t mailId) {
  const auto found = sent_.find(mailId);
  if (found == sent_.end()) return false;
  Account* receiver = wallet().Find(found->second.receiver);
  if (!receiver || !post_.Recall(*receiver, found->second.receiverMail)) return false;
  wallet().Give(sender, found->second.amount);
  sent_.erase(found);
  players_.SendShortData(sender);
  return true;
}

}  // namespace hall::sandbox

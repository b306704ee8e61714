/*
 * Lets a player bind a payout account and then turn chips into payout requests. Binding writes
 * into the player's details held by `Players`; a request reads the account from there, so it fails
 * until a matching one is bound. Each accepted request takes the chips at once and leaves a record
 * that `OnList` sends back.
 */
#include "sandbox/lobby/wallet/cash_out.h"

#include <ctime>

#include "protocol/lobby/player.pb.h"
#include "protocol/lobby/result.pb.h"
#include "protocol/result_code.h"
#include "sandbox/lobby/signin/players.h"

namespace hall::sandbox {
namespace {

// As the server writes it, in UTC.
std::string TimeText(int64_t seconds) {
  const std::time_t time = seconds;
  std::tm parts{};
  gmtime_r(&time, &parts);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &parts);
  return text;
}

}  // namespace

CashOut::CashOut(Sandbox& sandbox) : Feature(sandbox, "cash out"), players_(sandbox.Get<Players>()) {
  Handle(gate(), MsgID::MSGID_REQUEST_BINDCARD_REQ, &CashOut::OnBind);
  Handle(gate(), MsgID::MSGID_REQUEST_EXCHANGE_REQ, &CashOut::OnRequest);
  Handle(gate(), MsgID::MSGID_REQUEST_EXCHANGELIST_REQ, &CashOut::OnList);
}

// A name is given once, with the first binding; an account is replaced by a later one.
void CashOut::OnBind(Client& client, const pb::SQBindPay& request) {
  pb::CGameUserLobbyData& details = players_.Details(client.account());
  // A name already stored counts, so a player who gave one before can bind a second account
  // without repeating it.
  const bool named = !details.realname().empty() || !request.realname().empty();
  const bool account = !request.alipayid().empty() || !request.cardid().empty();
  pb::SABindPay reply;
  reply.set_iret(named && account ? pb::SUCCESS_GENERAL : pb::FAILURE_GENERAL);
  if (named && account) {
    // The stored name wins; a different one in a later request is ignored, though the binding
    // still succeeds.
    if (details.realname().empty()) details.set_realname(request.realname());
    if (!request.alipayid().empty()) details.set_bindalipay(request.alipayid());
    if (!request.cardid().empty()) details.set_bindcard(request.cardid());
  }
  client.Send(MsgID::MSGID_REQUEST_BINDCARD_RES, reply);
  if (named && account) players_.SendShortData(client.account());
}

void CashOut::OnRequest(Client& client, const pb::SQRequestPay& request) {
  Account& account = client.account();
  const pb::CGameUserLobbyData& details = players_.Details(account);
  const bool card = request.exchangetype() == pb::CARD;
  // Any type other than a card is paid to the Alipay account.
  const std::string& to = card ? details.bindcard() : details.bindalipay();
  // `Take` stands last, so no chips leave the wallet when the account is missing or the amount is
  // not positive.
  const bool paid = !to.empty() && request.moneynum() > 0 && wallet().Take(account, request.moneynum());
  pb::SARequestPay reply;
  reply.set_iret(paid ? pb::SUCCESS_GENERAL : pb::FAILURE_GENERAL);
  if (paid) {
    reply.set_moneynum(request.moneynum());
    pb::SAExchangeData& record = records_[account.id].emplace_back();
    // Ids are counted across all players, so order numbers do not repeat: CO1, CO2 and so on.
    record.set_id(next_id_++);
    record.set_moneynum(request.moneynum());
    record.set_exchangetype(request.exchangetype());
    record.set_exchangestate(pb::PROCESSS);
    // The record has its own copy of the account; binding another one later does not alter it.
    record.set_exchangeaccoumt(to);
    record.set_sztimestamp(TimeText(sandbox().UnixMilliseconds() / 1000));
    record.set_orderno("CO" + std::to_string(record.id()));
  }
  client.Send(MsgID::MSGID_REQUEST_EXCHANGE_RES, reply);
  if (paid) players_.SendShortData(account);
}

void CashOut::OnList(Client& client) {
  pb::SAGetExchangeData reply;
  reply.set_iret(pb::SUCCESS_GENERAL);
  for (const pb::SAExchangeData& record : records_[client.account().id]) *reply.add_saexchangedata() = record;
  client.Send(MsgID::MSGID_REQUEST_EXCHANGELIST_RES, reply);
}

}  // namespace hall::sandbox

#include "sandbox/lobby/wallet/shop.h"

#include <limits>

#include "protocol/lobby/player.pb.h"
#include "protocol/lobby/recharge.pb.h"
#include "protocol/result_code.h"
#include "resources/tables/wallet_rows.pb.h"
#include "sandbox/device/device_forms.h"
#include "sandbox/lobby/signin/players.h"
#include "sandbox/web.h"

namespace hall::sandbox {
namespace {

constexpr int kFirstOnly = 2;

// The desks that answer questions about a top-up: whom to write to, and when they answer.
struct ServiceDesk {
  const char* number;
  const char* time;
};
constexpr ServiceDesk kServiceDesks[] = {{"hall-topup-1", "09:00-21:00"}, {"hall-topup-2", "21:00-09:00"}};

}  // namespace

Shop::Shop(Sandbox& sandbox) : Feature(sandbox, "shop"), players_(sandbox.Get<Players>()) {
  Handle(gate(), MsgID::MSGID_STOREDATA_REQ, &Shop::OnList);
  Handle(gate(), MsgID::MSGID_EXCHANGE_DTC, &Shop::OnExchange);
  Handle(gate(), MsgID::MSGID_RECHARGE_REQ, &Shop::OnOrder);
  Handle(gate(), MsgID::MSGID_RECHARGEVER_REQ, &Shop::OnVerify);
  Handle(gate(), MsgID::MSGID_PAY_PING, &Shop::OnPayPing);
  Handle(gate(), MsgID::MSGID_RECHARGE_CUSTOMER_SERVICE, &Shop::OnServiceDesks);
  // Alipay's order page: it takes the order and leaves the payment to the browser.
  sandbox.SetServerInfo("payUrl", Route("/alipay", [](const WebRequest& request) {
                          return WebAnswer{.body = request.body.empty() ? "no order" : "order taken"};
                        }));
}

// The packs of the Recharge table: its counts are whole chips.
std::vector<pb::RechargeData> Shop::Packs() const {
  std::vector<pb::RechargeData> packs;
  for (const rows::Recharge* listed : tables().Rows<rows::Recharge>()) {
    const rows::Recharge& row = *listed;
    // The wire holds a pack's chips in 32 bits of thousandths.
    const int64_t base = int64_t{row.ibasecount()} * kChip, count = int64_t{row.iactualcount()} * kChip;
    if (count > std::numeric_limits<int32_t>::max() || base > std::numeric_limits<int32_t>::max()) continue;
    pb::RechargeData& pack = packs.emplace_back();
    pack.set_iid(row.iid());
    pack.set_szitemid(row.szitemid());
    pack.set_iitemtype(row.itype());
    pack.set_ichipsbase(static_cast<int32_t>(base));
    pack.set_ichipscount(static_cast<int32_t>(count));
    pack.set_fdollor(row.fprice());
    pack.set_ibestvalue(row.ifeatuer());
    const int32_t gain = row.iactualcount() - row.ibasecount();
    if (gain > 0 && row.ibasecount() > 0) pack.set_fsellcount(static_cast<float>(gain) / row.ibasecount());
  }
  return packs;
}

// The ExchangeInfo rows: a price in diamonds and the whole chips that each diamond buys.
std::vector<pb::RechargeData> Shop::DiamondOffers() const {
  std::vector<pb::RechargeData> offers;
  for (const rows::ExchangeInfo* listed : tables().Rows<rows::ExchangeInfo>()) {
    const rows::ExchangeInfo& row = *listed;
    pb::RechargeData& offer = offers.emplace_back();
    offer.set_iid(row.iid());
    offer.set_szitemid(row.szicon());
    offer.set_fdollor(static_cast<float>(row.idiamond()));
    offer.set_ichipsbase(static_cast<int32_t>(row.idiamond() * 1000));
    offer.set_ichipscount(static_cast<int32_t>(static_cast<float>(row.idiamond()) * row.frate()));
    offer.set_iextrachip(row.iextrachip());
  }
  return offers;
}

void Shop::OnList(Client& client, const pb::RechargeDataReq& request) {
  pb::RechargeDataRes reply;
  const bool known = request.ipaytype() == kChipPacks || request.ipaytype() == kDiamondOffers;
  reply.set_iresultid(known ? kResultSuccess : pb::FAILURE_GENERAL);
  if (known) {
    pb::RechargechannelData& channel = *reply.add_allrecaharge();
    channel.set_channelid(request.ipaytype());
    channel.set_channelname(request.ipaytype() == kChipPacks ? "store" : "diamonds");
    for (pb::RechargeData& item : request.ipaytype() == kChipPacks ? Packs() : DiamondOffers()) {
      if (item.ibestvalue() == kFirstOnly && bought_[client.account().id]) item.set_ibestvalue(0);
      *channel.add_channels() = std::move(item);
    }
  }
  client.Send(MsgID::MSGID_STOREDATA_RES, reply);
}

void Shop::OnExchange(Client& client, const pb::SQExchangeDTC& request) {
  Account& account = client.account();
  const pb::RechargeData* chosen = nullptr;
  const std::vector<pb::RechargeData> offers = DiamondOffers();
  for (const pb::RechargeData& offer : offers) {
    if (static_cast<int32_t>(offer.fdollor()) == request.diamondnum()) chosen = &offer;
  }
  const bool paid = chosen && wallet().Take(account, request.diamondnum(), Currency::Diamonds);
  if (paid) wallet().Give(account, (int64_t{chosen->ichipscount()} + chosen->iextrachip()) * kChip);
  pb::SAExchangeDTC reply;
  reply.set_res(paid ? pb::SUCCESS_GENERAL : pb::FAILURE_GENERAL);
  client.Send(MsgID::MSGID_EXCHANGE_DTC, reply);
  if (paid) players_.SendShortData(account);
}

void Shop::OnOrder(Client& client, const pb::RechargeReq& request) {
  pb::RechargeRes reply;
  for (const pb::RechargeData& pack : Packs()) {
    if (pack.iid() != request.ipayid()) continue;
    const std::string order = "order-" + std::to_string(next_order_++);
    orders_[order] = {client.account().id, pack.iid()};
    reply.set_iid(pack.iid());
    reply.set_szitemid(pack.szitemid());
    reply.set_szpayorder(order);
  }
  reply.set_iresultid(reply.has_szpayorder() ? kResultSuccess : pb::FAILURE_GENERAL);
  client.Send(MsgID::MSGID_RECHARGE_RES, reply);
}

void Shop::OnVerify(Client& client, const pb::RechargeVerReq& request) {
  Account& account = client.account();
  pb::RechargeVerRes reply;
  const auto order = orders_.find(request.szpayorder());
  const bool genuine = order != orders_.end() && order->second.player == account.id &&
                       request.szpayreceipt() == kReceiptPrefix + request.szpayorder();
  const pb::RechargeData* pack = nullptr;
  const std::vector<pb::RechargeData> packs = Packs();
  for (const pb::RechargeData& each : packs) {
    if (genuine && each.iid() == order->second.pack) pack = &each;
  }
  reply.set_iresultid(pack ? kResultSuccess : pb::FAILURE_GENERAL);
  if (pack) {
    orders_.erase(order);
    const bool first = !bought_[account.id];
    bought_[account.id] = true;
    wallet().Give(account, pack->ichipscount());
    reply.mutable_stgetchips()->set_ilongvalue(pack->ichipscount());
    reply.mutable_stuserchips()->set_ilongvalue(account.chips());
    reply.set_iuserviplevel(account.vip);
    reply.set_idollar(static_cast<int32_t>(pack->fdollor()));
    reply.set_iisfirstrecharge(first ? 1 : 0);
  }
  client.Send(MsgID::MSGID_RECHARGEVER_RES, reply);
  if (pack) players_.SendShortData(account);
}

void Shop::OnPayPing(Client& client, const pb::SQPayPing& request) {
  pb::SAPayPing reply;
  reply.set_iret(kResultSuccess);
  client.Send(MsgID::MSGID_PAY_PING, reply);
}

void Shop::OnServiceDesks(Client& client) {
  pb::RechargeCustomerServiceS2C reply;
  for (const ServiceDesk& desk : kServiceDesks) {
    pb::CustomerServiceData& line = *reply.add_data();
    line.set_number(desk.number);
    line.set_time(desk.time);
  }
  client.Send(MsgID::MSGID_RECHARGE_CUSTOMER_SERVICE, reply);
}

}  // namespace hall::sandbox

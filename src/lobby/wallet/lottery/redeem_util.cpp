/*
 * Holds the prize lottery's latest lists in one shared store, which setData fills from the replies
 * and the window reads when it draws a tab.
 */
#include "lobby/wallet/lottery/redeem_util.h"

#include "core/base/offer.h"
#include "engine/base/registry.h"

namespace hall {
namespace {

// The old entries are dropped, not added to, so the same reply received twice leaves no
// duplicates.
template <class Item>
void Replace(std::vector<Item>& held, const google::protobuf::RepeatedPtrField<Item>& received) {
  held.assign(received.begin(), received.end());
}

}  // namespace

RedeemUtil& RedeemUtil::Ins() { return The<RedeemUtil>(); }

void RedeemUtil::Describe(Type<RedeemUtil>& type) {
  using U = RedeemUtil;
  type.Single().FIELD(U, Lottery).FIELD(U, Exchange).FIELD(U, recordList).FIELD(U, myrocrdList);
  type.FIELD(U, myExchangeRecord).FIELD(U, myLotteryResult).OFFER(U, dispose);
  type.Static("setData", [](const pb::lotterylistRes& reply) { return setData(&reply); });
}

bool RedeemUtil::setData(const pb::lotterylistRes* reply) {
  if (!reply) return false;
  RedeemUtil& store = Ins();
  if (reply->itype() == kWheel) {
    Replace(store.Lottery, reply->astlotterylist());
    if (reply->asallrecordlist_size() > 0) Replace(store.recordList, reply->asallrecordlist());
    if (reply->asmyrecordlist_size() > 0) Replace(store.myrocrdList, reply->asmyrecordlist());
  } else if (reply->itype() == kExchange) {
    // Unlike the records, the prizes are replaced even by an empty list.
    Replace(store.Exchange, reply->astlotterylist());
    if (reply->asmyrecordlist_size() > 0) Replace(store.myExchangeRecord, reply->asmyrecordlist());
  }
  // A reply of some other type also gives true though nothing was stored: the result tells that
  // there was a reply, not that a list changed.
  return true;
}

void RedeemUtil::dispose() {
  Ins().Lottery.clear();
  Ins().Exchange.clear();
}

void RedeemUtil::Clear() {
  RedeemUtil& store = Ins();
  dispose();
  store.recordList.clear();
  store.myrocrdList.clear();
  store.myExchangeRecord.clear();
  store.myLotteryResult.Clear();
}

}  // namespace hall

// The prize lottery's lists: the prizes of the wheel and of the exchange, everybody's recent wins, and the
// player's own wins and exchanges. The prize lists go with the window; the records last the whole session.
#pragma once

#include <vector>

#include "engine/base/fwd.h"
#include "engine/base/ref.h"
#include "protocol/lobby/prize_lottery.pb.h"

namespace hall {

class RedeemUtil : public Tracked {
 public:
  static constexpr int kWheel = 1;
  static constexpr int kExchange = 2;

  static RedeemUtil& Ins();
  static void Describe(Type<RedeemUtil>& type);

  // False, with nothing changed, for a missing reply. Empty record lists keep the ones held.
  static bool setData(const pb::lotterylistRes* reply);
  // Empties the prize lists.
  static void dispose();
  // All of it, when the player signs out.
  static void Clear();

  std::vector<pb::lotteryItem> Lottery, Exchange;
  std::vector<pb::recordinfo> recordList, myrocrdList, myExchangeRecord;
  pb::lotterydrawRes myLotteryResult;
};

}  // namespace hall

// Chip transfers between players: the terms, the transfer itself, the mails that carry it, and its cancel.
// The sender's chips go at once; the receiver's mail pays them out when collected, and the sender's own mail
// can still call the transfer back until then.
#pragma once

#include <map>

#include "sandbox/feature.h"

namespace hall::pb {
class TradeBaseInfoReq;
class ChipsTradeReq;
}  // namespace hall::pb

namespace hall::sandbox {

class Players;
class PostOffice;
class SafeBox;

class Transfers : public Feature {
 public:
  explicit Transfers(Sandbox& sandbox);

 private:
  struct Sent {
    int32_t receiver = 0;
    int64_t receiverMail = 0;
    int64_t amount = 0;
  };

  void OnTerms(Client& client, const pb::TradeBaseInfoReq& request);
  void OnCashOutTerms(Client& client, const pb::TradeBaseInfoReq& request);
  void OnTrade(Client& client, const pb::ChipsTradeReq& request);
  int Refusal(const Account& sender, const Account* receiver, const pb::ChipsTradeReq& request) const;
  bool Cancel(Account& sender, int64_t mailId);

  Players& players_;
  PostOffice& post_;
  SafeBox& safe_;
  int32_t minimum_ = 1000;
  int32_t fee_ = 0;
  bool manager_ = false;
  std::map<int64_t, Sent> sent_;  // by the sender's mail
};

}  // namespace hall::sandbox

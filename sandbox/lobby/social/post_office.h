// Every player's mail box. A new player finds a few mails in it; other features add theirs through
// `sandbox().Get<PostOffice>()`, and journeys through `sandbox.mail{ szmailContent = "…" }`.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "protocol/lobby/mail.pb.h"
#include "sandbox/feature.h"

namespace hall::pb {
class SQCancelTrade;
}

namespace hall::sandbox {

class PostOffice : public Feature {
 public:
  // Undoes the transfer that the sender's mail stands for; false when that is no longer possible.
  using Canceller = std::function<bool(Account& sender, int64_t mailId)>;

  explicit PostOffice(Sandbox& sandbox);

  // Gives the mail's id. Date and lifetime are filled in where missing. Chips or diamonds attached are paid
  // by the house when collected; chips with an `isendId` are reported as that player's transfer.
  int64_t Deliver(const Account& account, pb::MailItem mail);
  // Takes a mail back. False when it is gone or its attachment has been collected.
  bool Recall(const Account& account, int64_t mailId);
  void OnCancel(Canceller cancel) { cancel_ = std::move(cancel); }

 private:
  struct Letter {
    pb::MailItem mail;
    double expires;
  };

  void Welcome(Client& client);
  void OnList(Client& client);
  void OnOperate(Client& client, const pb::OperateMailReq& request);
  void OnCancelTrade(Client& client, const pb::SQCancelTrade& request);
  bool Collect(Account& account, pb::MailItem& mail, pb::OperateMailRes& reply);
  pb::MailItem* Find(const Account& account, int64_t mailId);
  void Remove(const Account& account, int64_t mailId);
  void RefreshDot(const Account& account);
  std::string DateText(double secondsAgo) const;

  std::map<int32_t, std::vector<Letter>> boxes_;
  std::set<int32_t> welcomed_;
  int64_t next_id_ = 1;
  Canceller cancel_;
};

}  // namespace hall::sandbox

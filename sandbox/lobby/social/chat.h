// World chat at the gate, in which the house players say something now and then, and the table chat of every
// game. A house player who has something thrown at them throws it back.
#pragma once

#include "protocol/lobby/chat.pb.h"
#include "sandbox/feature.h"

namespace hall::sandbox {

class Chat : public Feature {
 public:
  static constexpr int64_t kLineFee = 10 * kChip;

  explicit Chat(Sandbox& sandbox);

 private:
  void OnWorldLine(Client& client, const pb::SQChatWorld& line);
  void OnHistory(Client& client) { client.Send(MsgID::MSGID_GET_HISTORY_CHAT, history_); }
  void OnTableMessage(Client& client, const pb::BJL_MessageReq& request);
  void SmallTalk();
  void Say(const Account& speaker, const std::string& text);

  pb::HistoryChatS2C history_;
  size_t remarks_ = 0;
};

}  // namespace hall::sandbox

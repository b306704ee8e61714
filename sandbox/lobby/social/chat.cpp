/*
 * Carries world chat at the gate and relays messages at the game tables. Paid lines from players
 * and the timed remarks of house players both go through Say, which stores them in `history_` and
 * broadcasts them; OnHistory sends that list. Table messages are relayed but not stored.
 */
#include "sandbox/lobby/social/chat.h"

#include "protocol/result_code.h"

namespace hall::sandbox {
namespace {

constexpr int kWorldLine = 1;
constexpr int kThrownEmote = 3;
constexpr int kHistoryLength = 30;
constexpr int kOpeningRemarks = 5;
constexpr double kSmallTalkSeconds = 90;
constexpr double kThrowBackSeconds = 4;

constexpr const char* kRemarks[] = {
    "Good evening, everyone!",
    "<face=emote_8>",
    "Anyone up for a few hands of blackjack?",
    "今天手气不错，刚打到一条大鱼",
    "Remember to spin your free wheel today.",
    "Four of a kind at video poker. Finally!",
    "祝大家好运连连",
    "One more round, then I really have to go.",
};

void Relay(Server& table, const Account& sender, const pb::BJL_MessageReq& request) {
  pb::BJL_MessageRes push;
  push.set_iresultid(kResultSuccess);
  push.set_iusrid(sender.id);
  push.set_szplayername(sender.name);
  push.set_ireceiveid(request.ireceiveid());
  push.set_szmsg(request.szmsg());
  push.set_imsgformat(request.imsgformat());
  table.Broadcast(MsgID::MSGID_BJL_ROOM_MSG_RES, push);
}

}  // namespace

Chat::Chat(Sandbox& sandbox) : Feature(sandbox, "chat") {
  Handle(gate(), MsgID::MSGID_CHAT_WORLD, &Chat::OnWorldLine);
  Handle(gate(), MsgID::MSGID_GET_HISTORY_CHAT, &Chat::OnHistory);
  sandbox.OnEveryGame(
      [this](Server& table) { Handle(table, MsgID::MSGID_BJL_ROOM_MSG_REQ, &Chat::OnTableMessage); });
  for (int i = 0; i < kOpeningRemarks; ++i) SmallTalk();
  Every(kSmallTalkSeconds, &Chat::SmallTalk);
}

void Chat::OnWorldLine(Client& client, const pb::SQChatWorld& line) {
  // The fee comes first: if Take fails, nothing is said and no reply goes out.
  if (wallet().Take(client.account(), kLineFee)) Say(client.account(), line.szcontent());
}

void Chat::OnTableMessage(Client& client, const pb::BJL_MessageReq& request) {
  Relay(client.server(), client.account(), request);
  const Account* const target = wallet().Find(request.ireceiveid());
  if (request.imsgformat() != kThrownEmote || !target || !target->house) return;
  // The request is copied to outlast the handler, but the table and the target are held by address
  // and must still exist when the timer fires. The answer goes straight to Relay, so it never sets
  // off another throw.
  pb::BJL_MessageReq answer = request;
  answer.set_ireceiveid(client.account().id);
  After(kThrowBackSeconds, [&table = client.server(), target, answer] { Relay(table, *target, answer); });
}

void Chat::SmallTalk() {
  const std::vector<Account*>& house = wallet().house_players();
  // Speaker and remark each wrap at their own length: with five house players, a counter of 8
  // pairs speaker 3 with remark 0. There must be at least one house player.
  Say(*house[remarks_ % house.size()], kRemarks[remarks_ % std::size(kRemarks)]);
  ++remarks_;
}

void Chat::Say(const Account& speaker, const std::string& text) {
  // Dropping the oldest line before adding one keeps the history at thirty lines or fewer.
  if (history_.hislist_size() >= kHistoryLength) history_.mutable_hislist()->DeleteSubrange(0, 1);
  pb::SQChatWorld& line = *history_.add_hislist();
  line.set_szplayername(speaker.name);
  line.set_szcontent(text);
  line.set_type(kWorldLine);
  gate().Broadcast(MsgID::MSGID_CHAT_WORLD, line);
}

}  // namespace hall::sandbox

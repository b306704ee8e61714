// How the blackjack table talks to its server. The window posts its requests as notifications, which
// `BlackJackCommond` hands to `BlackJackProxy`; the proxy checks each reply and push and posts it under its
// name, and `BlackJackMediator` hands those, and the lobby's own events, to the window.
#pragma once

#include "engine/facade/facade.h"
#include "net/net_proxy.h"

namespace hall {

namespace pb {
class Blackjack_BetRes;
class AssignPokerFirstRes;
class BlackJackPlayerListRes;
}  // namespace pb

class BlackJackWindow;

namespace BlackJackNoti {
inline constexpr char JOINGAME_REQ[] = "BLACK_JOINGAME_REQ";
inline constexpr char BETIN_REQ[] = "BLACK_BETIN_REQ";
inline constexpr char BUYINSURANCE_REQ[] = "BLACK_BUYINSURANCE_REQ";
inline constexpr char OPERATE_REQ[] = "BLACK_OPERATE_REQ";

inline constexpr char JOINGAME_RES[] = "BLACK_JOINGAME_RES";
inline constexpr char UPDATEPLAYERS_RES[] = "BLACK_UPDATEPLAYERS_RES";
inline constexpr char GAMEREADY_RES[] = "BLACK_GAMEREADY_RES";
inline constexpr char STARTBETIN_RES[] = "BLACK_STARTBETIN_RES";
inline constexpr char BETIN_RES[] = "BLACK_BETIN_RES";
inline constexpr char BETINFAILED_RES[] = "BLACK_BETINFAILED_RES";
inline constexpr char SENDTWOCARD_RES[] = "BLACK_SENDTWOCARD_RES";
inline constexpr char PLAYERBLACKJACKLIST_RES[] = "BLACK_PLAYERBLACKJACKLIST_RES";
inline constexpr char BETENDLIST_RES[] = "BLACK_BETENDLIST_RES";
inline constexpr char NOTICEINSURANCE_RES[] = "BLACK_NOTICEINSURANCE_RES";
inline constexpr char BUYINSURANCE_RES[] = "BLACK_BUYINSURANCE_RES";
inline constexpr char INSURANCERESULT_RES[] = "BLACK_INSURANCERESULT_RES";
inline constexpr char PLAYEROPERATIMER_RES[] = "BLACK_PLAYEROPERATIMER_RES";
inline constexpr char GETCARD_RES[] = "BLACK_GETCARD_RES";
inline constexpr char DOUBLECHIP_RES[] = "BLACK_DOUBLECHIP_RES";
inline constexpr char BREAKUP_RES[] = "BLACK_BREAKUP_RES";
inline constexpr char STOPCARD_RES[] = "BLACK_STOPCARD_RES";
inline constexpr char BANKERGETCARD_RES[] = "BLACK_BANKERGETCARD_RES";
inline constexpr char FINALRESULT_RES[] = "BLACK_FINALRESULT_RES";
}  // namespace BlackJackNoti

class BlackJackProxy : public NetProxy {
 public:
  static constexpr char NAME[] = "BlackJackProxy";
  // The one registered last.
  static BlackJackProxy* instances();

  BlackJackProxy() : NetProxy(NAME) {}

  void OnRegister() override;

  void RequestJoingame(const pb::Message& request);
  void RequestBetin(const pb::Message& request);
  void RequestBuyInSurance(const pb::Message& request);
  void RequestOperation(const pb::Message& request);

 private:
  template <class Message>
  using Received = std::shared_ptr<const Message>;

  // A reply with a result code: posted on success, else shown as a toast of its text.
  template <class Message, const char* kNotification>
  void Checked(Received<Message> message);
  // A push without a code: posted as it comes.
  template <class Message, const char* kNotification>
  void Relay(Received<Message> message);
  void BetInRes(Received<pb::Blackjack_BetRes> message);
  void SendTwoCarsRes(Received<pb::AssignPokerFirstRes> message);
  void GetBlackJackListRes(Received<pb::BlackJackPlayerListRes> message);
};

class BlackJackMediator : public Mediator {
 public:
  static constexpr char NAME[] = "BlackJackMediator";

  explicit BlackJackMediator(BlackJackWindow& window);

 private:
  template <class Message>
  void Route(std::string_view notification, void (BlackJackWindow::*reaction)(const Message*));

  BlackJackWindow& window_;
};

class BlackJackCommond : public Command {
 public:
  static void Register();

  void Execute(const Notification& notification) override;
};

}  // namespace hall

// How the blackjack table talks to its server. The window posts its requests as notifications, which go
// to the server while `BlackJackProxy` is registered; the proxy checks each reply and push and posts it
// under its name, and the table's mediator hands those, and the lobby's own events, to the window.
#pragma once

#include "games/cards/common/card_table.h"

namespace hall {

namespace pb {
class Blackjack_BetRes;
}  // namespace pb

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

class BlackJackProxy : public CardProxy<BlackJackProxy> {
 public:
  static constexpr char NAME[] = "BlackJackProxy";
  // The one registered last.
  static BlackJackProxy* instances() { return instance(); }

  // The window's requests, each carried to the server by its command id.
  static void RegisterRequests();

 protected:
  void Listen() override;

 private:
  void BetInRes(Received<pb::Blackjack_BetRes> message);
};

}  // namespace hall

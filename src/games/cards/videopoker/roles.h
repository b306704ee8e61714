// How the video poker machine and its double-or-nothing window talk to their server. Each window posts its
// requests as notifications, which go to the server while its proxy is registered; the proxy posts the
// replies by name, and each window hears those it wants.
#pragma once

#include "games/cards/common/card_table.h"

namespace hall {

namespace pb {
class VP_JoinRes;
}  // namespace pb

namespace VideoPokerNoti {
inline constexpr char JOINGAME_REQ[] = "VP_JOINGAME_REQ";
inline constexpr char QUITGAME_REQ[] = "VP_QUITGAME_REQ";
inline constexpr char SENDCHANGECARD_REQ[] = "VP_SENDCHANGECARD_REQ";
inline constexpr char BETIN_REQ[] = "VP_BETIN_REQ";
inline constexpr char COMPARE_REQ[] = "VP_COMPARE_REQ";
inline constexpr char COLLECT_REQ[] = "VP_COLLECT_REQ";

inline constexpr char ENTERGAME_SUCCESS[] = "VP_ENTERGAME_SUCCESS";
inline constexpr char RECIEVEBETS_RES[] = "VP_RECIEVEBETS_RES";
inline constexpr char RECIEVECHANGECARD_RES[] = "VP_RECIEVECHANGECARD_RES";
inline constexpr char CLOSE_DOUBLEORNOTHING[] = "VP_CLOSE_DOUBLEORNOTHING";
inline constexpr char RECIEVECOMPARE_RES[] = "VP_RECIEVECOMPARE_RES";
inline constexpr char RECIEVECOLLECT_RES[] = "VP_RECIEVECOLLECT_RES";
inline constexpr char COMPARE_CARDSENT[] = "VP_COMPARE_CARDSENT";
}  // namespace VideoPokerNoti

class VideoPokerProxy : public CardProxy<VideoPokerProxy> {
 public:
  static constexpr char NAME[] = "VideoPokerProxy";

  // The machine's requests, each carried to the server by its command id.
  static void RegisterRequests();

 protected:
  void Listen() override;

 private:
  void RefreshRoomData(Received<pb::VP_JoinRes> reply);
};

class DoubOrNoProxy : public CardProxy<DoubOrNoProxy> {
 public:
  static constexpr char NAME[] = "DoubOrNoProxy";

  // The double-or-nothing window's requests.
  static void RegisterRequests();

 protected:
  void Listen() override;
};

}  // namespace hall

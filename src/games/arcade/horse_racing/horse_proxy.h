// The horse race's link to its server: the join, the bets, the exit and the detail of a past race, and the
// round as `HorseUtil` keeps it. Each reply or push it accepts goes to the window under a notification.
#pragma once

#include "games/arcade/common/arcade_proxy.h"
#include "games/arcade/horse_racing/horse_util.h"

namespace hall {

namespace HorseNoti {
inline constexpr char GetRoomData[] = "HorseGetRoomData";
inline constexpr char GameStart[] = "HorseGameStart";
inline constexpr char OwnBet[] = "HorseOwnBet";
inline constexpr char AllBet[] = "HorseAllBet";
inline constexpr char GameOver[] = "HorseGameOver";
inline constexpr char RuningEnd[] = "HorseRuningEnd";
inline constexpr char ExitRoom[] = "HorseExitRoom";
inline constexpr char OpenDetailPanel[] = "HorseOpenDetailPanel";
inline constexpr char ShowDetailData[] = "HorseShowDetailData";
}  // namespace HorseNoti

// What an area click does.
enum class HorseBet { Send, Closed, TooPoor, OverLimit, NoLimit };
// The bet of the chosen chip on `areaId`, judged on the kept figures: betting closed, too few chips, the
// area's limit (or a chip or stake the wire cannot carry), an area without a known limit.
HorseBet JudgeBet(const HorseUtil& round, int64_t playerChips, int areaId);

class HorseRacingProxy : public ArcadeProxy<HorseRacingProxy> {
 public:
  static constexpr char NAME[] = "HorseRacingProxy";

  void OnJoinRoomReq(const pb::HorseJoinRoomC2S& request);
  void OwnBetReq(const pb::HorseOwnBetC2S& request);
  void ExitRoomReq(const pb::HorseExitRoomC2S& request);
  void GetHistroyDetailReq(const pb::HorseHistroyDetailC2S& request);

  void JoinRoomHandler(Received<pb::HorseJoinRoomS2C> reply);
  void GetRoomDataHandler(Received<pb::HorseGetRoomDataS2C> reply);
  void GameStartHandler(Received<pb::HorseGameStartS2C> push);
  void HorseOwnBetHandler(Received<pb::HorseOwnBetS2C> reply);
  void HorseAllBetHandler(Received<pb::HorseAllBetS2C> push);
  void GameOverHandler(Received<pb::HorseGameOverS2C> push);
  void ExitRoomHandler(Received<pb::HorseExitRoomS2C> reply);
  void HistroyDetailHandler(Received<pb::HorseHistroyDetailS2C> reply);

 protected:
  void Listen() override;
};

}  // namespace hall

// The fruit machine's link to its server: the five requests, the room's chip sizes, limits and history, and
// the last round. Each reply it accepts goes to the window under a notification of its own.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "games/arcade/common/arcade_proxy.h"
#include "protocol/games/fruit.pb.h"

namespace hall {

namespace SgjuNoti {
inline constexpr char GetRoomData[] = "Sgju_GetRoomData";
inline constexpr char GameStart[] = "Sgju_GameStart";
inline constexpr char Exitroom[] = "Sgju_Exitroom";
inline constexpr char Compare[] = "Sgju_Compare";
inline constexpr char ShowResult[] = "Sgju_ShowResult";
// The join's answer, whatever it is; a start or a guess that the server refused.
inline constexpr char Joined[] = "Sgju_Joined";
inline constexpr char GameStartRefused[] = "Sgju_GameStartRefused";
inline constexpr char CompareRefused[] = "Sgju_CompareRefused";
}  // namespace SgjuNoti

class SgjUProxy : public ArcadeProxy<SgjUProxy> {
 public:
  static constexpr char NAME[] = "SgiUProxy";

  // In thousandths of a chip, in the server's order.
  std::vector<int64_t> betChips;
  // The highest total on each area.
  std::map<int, int64_t> limitDic;
  std::vector<pb::FruitHistroyData> historyRecord;
  pb::FruitGameStartS2C fruitResult;

  void OnJoinRoomReq(const pb::FruitJoinRoomC2S& request);
  void OnExitRoomReq();
  void GetRoomDataReq();
  void AskRoomData() { GetRoomDataReq(); }
  void GameStartReq(const pb::FruitGameStartC2S& request);
  void CompareReq(const pb::FruitGuessC2S& request);

  // The limit of each area 0 to 7, 0 for an area that the room names none for.
  std::vector<int64_t> Limits() const;

  void EnterGameModeHandler(Received<pb::FruitJoinRoomS2C> reply);
  void GetRoomDataHandler(Received<pb::FruitGetRoomDataS2C> reply);
  void GameStartHandler(Received<pb::FruitGameStartS2C> reply);
  void ExitRoomHandler(Received<pb::FruitExitRoomS2C> reply);
  void CompareHandler(Received<pb::FruitGuessS2C> reply);

 protected:
  void Listen() override;
};

}  // namespace hall

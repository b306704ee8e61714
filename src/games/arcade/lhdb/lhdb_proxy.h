// The gem-drop game's link to its server: the join, the room data with its two bet lists, the round, the
// bonus drop, the jar prizes and the jackpot, and leaving. Each message it accepts goes to the window under a
// notification of its own.
#pragma once

#include <cstdint>
#include <vector>

#include "games/arcade/common/arcade_proxy.h"
#include "protocol/games/lhdb.pb.h"

namespace hall {

namespace LhdbNoti {
inline constexpr char GetRoomData[] = "Lhd_GetRoomData";
inline constexpr char GameStart[] = "Lhd_GameStart";
inline constexpr char Exitroom[] = "Lhd_Exitroom";
inline constexpr char LongZhuTanBao[] = "Lhd_LongZhuTanBao";
inline constexpr char LongZhuTanBaoResult[] = "Lhd_LongZhuTanBaoResult";
inline constexpr char LhdbJackpot[] = "Lhd_LhdbJackpot";
// The join's answer, whatever it is; a round or a bonus drop that the server refused.
inline constexpr char Joined[] = "Lhd_Joined";
inline constexpr char GameStartRefused[] = "Lhd_GameStartRefused";
inline constexpr char LongZhuTanBaoRefused[] = "Lhd_LongZhuTanBaoRefused";
}  // namespace LhdbNoti

class LhdbProxy : public ArcadeProxy<LhdbProxy> {
 public:
  static constexpr char NAME[] = "LhdbProxy";

  // The bet lines on offer, and the single bets in thousandths, in the server's order.
  std::vector<int32_t> zhuShuList;
  std::vector<int64_t> danDianList;

  void JionRoomReq(const pb::LhdbJoinRoomC2S& request);
  void GameStartReq(const pb::LhdbGameStartC2S& request);
  void LongZhuTanBaoReq(const pb::LhdbLootingC2S& request);
  void QuitRoomReq(const pb::LhdbExitRoomC2S& request);
  void AskRoomData();

  void JionRoomHadler(Received<pb::LhdbJoinRoomS2C> reply);
  void ExitRoomHandler(Received<pb::LhdbExitRoomS2C> reply);
  void GetRoomDataHadler(Received<pb::LhdbGetRoomDataS2C> reply);
  // A room data taken as the answer to the room's request, as the offline feeder hands one over.
  void TakeRoomData(Received<pb::LhdbGetRoomDataS2C> reply);
  void GameStartHadler(Received<pb::LhdbGameStartS2C> reply);
  void LongZhuTanBaoHandler(Received<pb::LhdbLootingS2C> reply);
  void LongZhuTanBaoResultHandler(Received<pb::LhdbLootingResultS2C> reply);
  void LhdbJackpotHandler(Received<pb::LhdbJackpotS2C> reply);

 protected:
  void Listen() override;
};

}  // namespace hall

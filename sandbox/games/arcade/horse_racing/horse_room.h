// The horse race's server: one room that runs rounds while anyone is in it. It waits, opens betting for 20 s
// while house players stake beside the player, then races: six paths from the gates round the field, the
// first two home naming the winning pair, whose stakes are paid their multiple. A journey names the next
// winning pair:
//
//   sandbox.horse { pair = 4 }     -- the next race is won by area 4 ("1-3"): horse 1 first, horse 3 second
//   sandbox.horse {}.port          -- nothing next; the room's port
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "protocol/games/horse_racing.pb.h"
#include "sandbox/feature.h"

namespace hall::sandbox {

class HorseRoom : public Feature {
 public:
  explicit HorseRoom(Sandbox& sandbox);

  static constexpr int kRoomType = 38001;
  static constexpr double kWaitSeconds = 4, kBetSeconds = 20, kAfterRaceSeconds = 4;

  // The two horses of an area, the first the lower number.
  static std::pair<int, int> PairOf(int area);
  // Six paths from the gates, horse `order[0]` home first; each leg 0.5 to 2 s. The race's length in s.
  static double RacePaths(Random& chance, const std::vector<int>& order, pb::HorseGameOverS2C& over);

 private:
  enum class Phase { Idle, Waiting, Betting, Racing };

  struct Player {
    std::map<int, int64_t> bets;   // this round's not yet settled, thousandths
    std::map<int, int64_t> raced;  // this round's, once its race has settled them, until the next round
  };
  struct Race {
    pb::HorseHistroyData result;
    std::map<int, int64_t> totals;
    std::map<int32_t, std::map<int, int64_t>> bets;  // by account
  };

  Server& Open();
  void OnJoin(Client& client, const pb::HorseJoinRoomC2S& request);
  void OnRoomData(Client& client);
  void OnOwnBet(Client& client, const pb::HorseOwnBetC2S& request);
  void OnExit(Client& client);
  void OnDetail(Client& client, const pb::HorseHistroyDetailC2S& request);

  void Broadcast(MsgID id, const pb::Message& message);
  void SendTotals();
  void FillAreas(google::protobuf::RepeatedPtrField<pb::HorseAreaData>& areas,
                 const std::map<int, int64_t>& totals, const std::map<int, int64_t>* own) const;
  void Wait();
  void StartBetting();
  void HouseBets();
  void RunRace();
  double Left() const;

  Server* server_ = nullptr;
  std::map<int32_t, Player> players_;  // by account id
  std::map<int, int64_t> totals_;
  std::vector<Race> races_;  // the last ones, oldest first
  Phase phase_ = Phase::Idle;
  double phaseEnds_ = 0;
  int raceId_ = 1000;
  std::optional<int> nextPair_;
};

}  // namespace hall::sandbox

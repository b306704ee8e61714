// Stands in for the landlord server while the offline switch "Landlord" is on: the proxy hands it the join,
// the bid or double, the play and the exit, and it gives the proxy's handlers the replies and pushes that a
// server would send. The own player sits on seat 0 beside two computer players, who mirror every play.
#pragma once

#include <vector>

#include "games/cards/common/seated/offline_script.h"
#include "protocol/games/landlord.pb.h"

namespace hall {

class FightLandlordTestCode : public OfflineScript {
 public:
  static FightLandlordTestCode* instance();

  bool isFirst = true;
  std::vector<int> handPoker{102, 101, 201, 112, 212, 312, 111, 211, 107,
                             207, 307, 105, 205, 104, 204, 109, 110};
  std::vector<int> basePoker{306, 403, 303};
  std::vector<int> seatIdSort{0, 1, 2};
  int curPlayPokerCount = 0;  // of the running deal

  void AgainNewGame();
  void RobBankS2C();
  void PlayerPlayPokerS2C(const pb::LandlordsPlayerPlayPokerC2S& data);
  void ExitRoomHandler();
  void SendRoomDataS2C();
  void PlayerJoinRoom();
  void GameStartS2C();
  void Settlement();

  static void Describe(Type<FightLandlordTestCode>& type);

 protected:
  void OnCreate() override;

 private:
  pb::LandlordsPlayerData Player(int offset, const std::string& name) const;
};

}  // namespace hall

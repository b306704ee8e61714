// Stands in for the three-card server while the offline switch "GoldFlower" is on: the proxy hands it the
// join and every request, and it gives the proxy's handlers a fixed answer to each, and a scripted game of
// its own: a room of two, then of four, the game start with the own seat as banker, and the game over, round
// and round. A second join starts the script again rather than beside the first.
#pragma once

#include "games/cards/common/seated/offline_script.h"
#include "protocol/games/gold_flower.pb.h"

namespace hall {

class GoldFlowerTestCode : public OfflineScript {
 public:
  static constexpr int64_t kChips = 8'888'888'888;

  static GoldFlowerTestCode* instance();

  bool isFirst = true;
  float waitTime = 1, gameStart = 5, betTime = 100, nextGameTime = 100;
  int compareID = 1, compareID1 = 2;

  void AgainNewGame();
  void PlayerAddScoreS2C(const pb::GoldFlowerUserAddScoreC2S& request);
  void AlwaysFollow();
  void ComparePoker();
  void GiveUpPoker();
  void LookPoker();
  void ExitRoom();
  void SendRoomDataS2C();
  void SendRoomData1S2C();
  void GameStartS2C();
  void GameOverS2C();

  static void Describe(Type<GoldFlowerTestCode>& type);

 protected:
  void OnCreate() override;
};

}  // namespace hall

// A stand-in for a fishing game's server, for a scene whose offline switch is on (see `FishingSetup`): the
// proxy hands it the join and every shot, and it answers through the proxy's own handlers, so that the game
// sees what it would see from a server. The player sits alone at seat 0; a batch of fish swims in every 5 s
// along one path; each shot is paid from a balance that it keeps. A game gives its constants.
#pragma once

#include <array>

#include "engine/scene/component.h"

namespace hall {

namespace pb {
class CatchFish_JoinRoomReq;
class CatchFish_PlayerFireReq;
}  // namespace pb

class FishingSimulator : public Component {
 public:
  struct Constants {
    int roomId = 0;
    int64_t chips = 0;  // In thousandths.
    std::array<Vec2, 4> path{};
    int fishKinds = 1;  // Each batch draws its fish from ids 0 to this, exclusive.
    int mostInBatch = 4;
    float batchSeconds = 5;
    float moveSpeed = 80;
  };

  // The scene's, or null.
  static FishingSimulator* Instance() { return The<Ref<FishingSimulator>>(); }

  void JoinRoomRequest(const pb::CatchFish_JoinRoomReq& request);
  void PlayerFireRequest(const pb::CatchFish_PlayerFireReq& request);

  static void Describe(Type<FishingSimulator>& type);

 protected:
  virtual const Constants& constants() const = 0;

  void OnCreate() override { The<Ref<FishingSimulator>>() = this; }

 private:
  void SpawnFish();

  int64_t chips_ = 0;
  int64_t lastFish_ = 0, lastBullet_ = 0;
  bool joined_ = false;
};

}  // namespace hall

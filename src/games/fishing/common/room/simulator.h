// A stand-in for a fishing game's server, for a scene whose offline switch is on (see `FishingSetup`): the
// proxy hands it the join and every shot, and it answers through the proxy's own handlers, so that the game
// sees what it would see from a server. The player sits alone at seat 0 of room 100012; a batch of up to four
// fish of 25 kinds swims in every 5 s along one path; each shot is paid from a balance that it keeps. A
// game's stand-in is this under the game's own name.
#pragma once

#include "engine/scene/component.h"

namespace hall {

namespace pb {
class CatchFish_JoinRoomReq;
class CatchFish_PlayerFireReq;
}  // namespace pb

class FishingSimulator : public Component {
 public:
  // The scene's, or null.
  static FishingSimulator* Instance() { return The<Ref<FishingSimulator>>(); }

  void JoinRoomRequest(const pb::CatchFish_JoinRoomReq& request);
  void PlayerFireRequest(const pb::CatchFish_PlayerFireReq& request);

  static void Describe(Type<FishingSimulator>& type);

 protected:
  void OnCreate() override { The<Ref<FishingSimulator>>() = this; }

 private:
  void SpawnFish();

  int64_t chips_ = 0;
  int64_t lastFish_ = 0, lastBullet_ = 0;
  bool joined_ = false;
};

}  // namespace hall

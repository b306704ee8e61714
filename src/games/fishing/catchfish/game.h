// CatchFish, the simplest of the fishing games: four seats that are never mirrored, buff fish, a boss and a
// tide.
#pragma once

#include "games/fishing/common/room/fishing_game.h"

namespace hall {

class CatchFishWindow;
class Sprite;

class CatchFishGame : public FishingGame {
 public:
  static constexpr char kBundle[] = "catchfishres";

  // The running scene's, or null.
  static CatchFishGame* instance() { return dynamic_cast<CatchFishGame*>(Current()); }
  static FishingSetup Constants();

  void DeleteFish(const pb::CatchFish_RemoveFishRes& push) override;
  void ChangeAllFishPlaySpeed(const pb::CatchFish_ChangeAllFishPlaySpeed& push) override;
  void OnBackgroundTouched() override {}

  static void Describe(Type<CatchFishGame>& type);

 protected:
  FishingSetup MakeSetup() const override { return Constants(); }
  FishManager& AddFishManager(Object& holder) override;
  void ShowRoom(const pb::CatchFish_JoinRoomRes& reply) override;

  void OnStart() override;

 private:
  CatchFishWindow* ui() const;
  void WarnOfBoss();
  void WarnOfTide();
  // Stops the firing and plays the sound alone; `then` follows when the seconds are over.
  void HoldFire(float seconds, const char* sound, Action then = nullptr);
  void OnFishRetired(SeaFish& fish);
};

// The room's picture and music, and the layer between the fish and the window.
class CatchFishBG : public Component {
 public:
  // The running scene's, or null.
  static CatchFishBG* Instance() { return The<Ref<CatchFishBG>>(); }

  void playBgMusic();

  static void Describe(Type<CatchFishBG>& type);

  Ref<Object> buffSign_parent;

 protected:
  void OnCreate() override;

 private:
  Ref<Sprite> bg_;
};

}  // namespace hall

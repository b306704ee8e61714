// SeaKing: four seats on a table that turns for a player at the top, stage bosses that come with their own
// scenery, buffs whose catches are held until their show is over, locks that strike as lines, and a room
// music and sea for each of its two sets of rooms.
#pragma once

#include <unordered_set>

#include "games/fishing/common/lineage/fish.h"
#include "games/fishing/common/lineage/game.h"

namespace hall {

class SeaKingPlayer;
class SeaKingWindow;
class Sprite;

// The rooms of the second set, with their own seas and music.
bool IsSecondSet(int roomId);

class SeaKingGame : public LineageGame {
 public:
  // The running scene's, or null.
  static SeaKingGame* instance() { return dynamic_cast<SeaKingGame*>(Current()); }
  static constexpr char kBundle[] = "seakingres";
  static FishingSetup Constants();
  static const Lineage& Rules();
  const Lineage& lineage() const override { return Rules(); }

  void SpawnFishRes(const pb::CatchFish_SpawnFishRes& push) override;
  void OnAsyncFishes(const pb::CatchFish_AsyncFishesRes& snapshot) override;
  void ChangeAllFishPlaySpeed(const pb::CatchFish_ChangeAllFishPlaySpeed& push) override;
  // The special weapons that only this game has.
  void OnFireStormEvent(const pb::SASeaKingFireStorm& push) override;
  void OnBeginElecStormBullet(const pb::CatchFish_ElectromBeginRes& push) override;
  void OnShootElecStormBullet(const pb::CatchFish_PlayerElectromFireRes& push) override;
  void OnBegiFishAttack(const pb::SASeaKingFishAttack& push, std::span<SeaFish* const> striking) override;
  void RequestShootElecStormBullet(const pb::CatchFish_PlayerElectromFireReq& request);

  static void Describe(Type<SeaKingGame>& type);

 protected:
  FishingSetup MakeSetup() const override { return Constants(); }
  FishManager& AddFishManager(Object& holder) override;

  void OnStart() override;
  // A fire storm that the join does not name again is over.
  void OnReturn() override;

 private:
  SeaKingWindow* ui() const;
  SeaKingPlayer* SeatOf(int playerID) const;
  // Its entrance, once for each boss: the server tells a table that comes back of a boss whose entrance it
  // may still be showing.
  void BringOnStage(const pb::CatchFish_SpawnFish& record);
  void OnFishRetired(SeaFish& fish);
  void OnPathEnded(SeaFish& fish);

  std::unordered_set<int64_t> onTheirWay_;
};

// The room's sea: two layers that cross-fade between the pictures of its set, the sceneries of the stage
// bosses, and the room's music.
class SeaKingBG : public LineageBackdrop {
 public:
  static SeaKingBG* Ins() { return The<Ref<SeaKingBG>>(); }

  void SwithBossGround(int bIndex);
  void SwithBossBackGround(bool active, int bossID);
  void playBgMusic();

  static void Describe(Type<SeaKingBG>& type);

 protected:
  float FadeSeconds(bool bFade) const override;
  void OnCreate() override;
  void OnStart() override;

 private:
  Ref<Object> crabCave_, octopusLair_, effectParent_;
  Ref<Object> fx_;
  std::vector<std::shared_ptr<const Picture>> bossBGs_;
};

}  // namespace hall

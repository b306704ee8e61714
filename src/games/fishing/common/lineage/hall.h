// Games of the lineage whose bosses come at once: a boss's arrival brings its hall, a layer over the room's
// sea, and its tip; the last boss to go takes the hall and its music with it. The sea behind cross-fades
// between the room's pictures.
#pragma once

#include "games/fishing/common/lineage/fish.h"
#include "games/fishing/common/lineage/game.h"

namespace hall {

class HallBackdrop : public LineageBackdrop {
 public:
  // The running scene's, or null.
  static HallBackdrop* Ins() { return The<Ref<HallBackdrop>>(); }

  // At once; when it goes, the sea changes too.
  virtual void SwithBossBackGround(bool active);
  virtual void playBgMusic() = 0;

  static void Describe(Type<HallBackdrop>& type);

 protected:
  // The room's pictures, named by a number from 1.
  void LoadSeas(std::string_view prefix, int count);
  // Whether each change of the sea starts its music anew.
  virtual bool MusicWithEachSea() const { return false; }

  void OnCreate() override;

 private:
  Ref<Object> bossBG_;
};

class HallGame : public LineageGame {
 public:
  void SpawnFishRes(const pb::CatchFish_SpawnFishRes& push) override;
  void OnAsyncFishes(const pb::CatchFish_AsyncFishesRes& snapshot) override;
  void ChangeAllFishPlaySpeed(const pb::CatchFish_ChangeAllFishPlaySpeed& push) override;

  static void Describe(Type<HallGame>& type);

 protected:
  // What a boss's warning plays, and a tide's.
  virtual std::string_view BossMusic() const = 0;
  virtual std::span<const std::string_view> TideSounds() const = 0;
  // The server's warnings: a boss (named by a row of the fish or not), a tide, and their end.
  virtual void OnBossWarning(bool known);
  virtual void OnTideWarning();
  virtual void OnEventOver();

  void OnStart() override;

 private:
  void OnFishRetired(SeaFish& fish);
  void OnPathEnded(SeaFish& fish);
};

}  // namespace hall

// The smallest fishing game, to start a new one from. It never ships: only the journeys' driver links it.
// A new game copies this folder to src/games/fishing/<game>/ (with content/, sandbox/ and its journey to the
// other three trees), renames SkeletonFish to the game's name, and gives its own tables (a line each in
// resources/tables/tables.inc) and its own fish, cannons and effects in its bundle.
//
// A fishing game is: its `FishingSetup` (bundle, names, seats, tables and the behaviours it takes), a
// controller that gives what games/fishing/common/room/fishing_game.h asks for, the view of its fish, and a
// window whose seats, cannons and skill buttons are the family's with the game's manners. The sea, the
// bullets, the join, the seats' money and the way out are the family's.
#pragma once

#include "games/fishing/common/room/fishing_game.h"
#include "games/fishing/common/seat/cannon.h"
#include "games/fishing/common/seat/seat.h"
#include "games/fishing/common/seat/skill_button.h"
#include "games/fishing/common/view/model_fish.h"
#include "games/fishing/common/window/fishing_window.h"

namespace hall {

// A new game's tables, fish and cannons are its own; the skeleton borrows those of CatchFish, with the art of
// CatchFish's bundle.
class SkeletonFishGame : public FishingGame {
 public:
  static constexpr char kBundle[] = "skeletonfishres";
  static constexpr char kWindowKey[] = "SkeletonFishWindow";

  static FishingSetup Constants();

  // Each caught fish pays its catcher, and its chips fly to the seat before the sea lets it go.
  void DeleteFish(const pb::CatchFish_RemoveFishRes& push) override;

  static void Describe(Type<SkeletonFishGame>& type);

 protected:
  FishingSetup MakeSetup() const override { return Constants(); }
  FishManager& AddFishManager(Object& holder) override;
  void ShowRoom(const pb::CatchFish_JoinRoomRes& reply) override;
};

class SkeletonFishManager : public ModelFishManager {
 protected:
  FishView& AddView(Object& holder) override;
};

class SkeletonFishView : public ModelFishView {
 protected:
  void MakeTouchable(Object& mesh) override { mesh.GetOrAddComponent<FishPointer>(); }
};

// The parameter of `Show` is the list of the room's players.
class SkeletonFishWindow : public FishingWindow {
 public:
  void Show(const std::string& key, const Value& openParam, const Action& callBack) override;
  static void Describe(Type<SkeletonFishWindow>& type);
};

// A locked shot turns the cannon to its fish; a catch's chips arrive without an effect of their own.
class SkeletonFishSeat : public FishingSeat {
 public:
  void showGetChipFX() override {}
  static void Describe(Type<SkeletonFishSeat>& type);

 protected:
  void DrawLineToLockFish() override;
};

class SkeletonFishCannon : public Cannon {};

// Locking picks among the fish that pay most.
class SkeletonFishSkill : public SkillButton {
 protected:
  std::vector<SeaFish*> LockCandidates() const override;
};

void RegisterSkeletonFish(Types& types);

}  // namespace hall

// Fires every player's shots into the scene's `Volley` and shows them: a pooled model for each bullet, a
// flash on the fish that it hits and an effect where it explodes. The controller owns it.
#pragma once

#include <map>
#include <vector>

#include "engine/scene/object.h"
#include "games/fishing/common/sea/volley.h"
#include "games/fishing/common/view/brief_effect.h"
#include "games/fishing/common/view/nets.h"
#include "games/fishing/common/view/plane.h"

namespace hall {

class FishingGame;

class CFBulletMgr : public Tracked {
 public:
  // Bullets are shown under `root`, which is centred on the screen. Starts to fill the pools.
  CFBulletMgr(FishingGame& controller, Object& root);

  Volley& volley() { return volley_; }
  // Whether the player may have one more bullet in flight.
  bool canFire() const;
  bool hasPlayerBulletsInSceen(int playerID) const { return volley_.CountOf(playerID) > 0; }

  // From the muzzle of that player's cannon. Without such a seat or weapon there is only a log line.
  void SpawnBullet(int weaponID, int playerID, float angle, int64_t lockFishGID);
  void Update(float dt);
  // Every bullet in flight, whose models go back to their pools.
  void RetireAllBullets();
  // The pooled models too.
  void DeleteAllBullets();

 private:
  // Each weapon has a model of its own for each seat.
  struct Look {
    int weaponID, seat;
    auto operator<=>(const Look&) const = default;
  };
  // What shows a bullet, while the volley has it.
  struct CatchFishBullet {
    int64_t gid = 0;
    SeaBullet* bullet = nullptr;  // Null once it is retired.
    Look look;
    Ref<Object> mesh;  // Null until it is loaded.
    // Where the mesh's place lies, only to ask for it ahead without waiting for its reference's cell first.
    const void* meshPlace = nullptr;
    WindowAngle angle;
  };

  // The one shown for that bullet, or null.
  CatchFishBullet* Shown(int64_t gid);
  void LoadNewMesh(Look look, std::function<void(Object&)> onLoaded);
  void GiveMesh(int64_t gid, Look look, Object& mesh);
  void PutInPool(Look look, Object& mesh);
  static void Place(CatchFishBullet& shown);
  void showHitFx(SeaBullet& bullet);
  void OnRetired(SeaBullet& bullet);

  FishingGame& controller_;
  Ref<Object> root_, store_;
  Volley volley_;
  // By their ids, which grow as they are fired, so that a frame goes through them in one sweep of memory
  // and one is found by halving; those retired in a frame are let go of together.
  std::vector<CatchFishBullet> shown_;
  bool retiredSome_ = false;
  std::map<Look, std::vector<Ref<Object>>> pools_;
  // Nets of the plain shape are shown together (a kind is null for a template of another shape, whose copies
  // come from the effects' pool); the rest go back through `effects_`.
  std::map<const Object*, std::unique_ptr<NetKind>> netKinds_;
  std::vector<std::unique_ptr<NetShow>> nets_;
  BriefEffects effects_;
};

}  // namespace hall

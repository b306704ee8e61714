// One seat of the window: it shows its player and carries a cannon. The player's own seat also turns touches
// into shots, whose bullets fly at once; the server charges for them and reports the balance. How a lock
// looks is the game's own affair.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace hall {

namespace pb {
class CatchFish_PlayerData;
}

class Cannon;
class FishingGame;
class Label;
class SeaFish;
class SpecialGun;
class Sprite;
class SuperGun;
struct FishingSetup;
struct SeatState;

// Whether a shot of that heading, from its seat as the player sees it, is refused for pointing down.
bool PointsDown(const FishingSetup& setup, float heading);

class FishingSeat : public Component {
 public:
  // The record's seat must be one of the game's.
  virtual void Init(FishingGame& controller, const pb::CatchFish_PlayerData& data);
  void QuitGame();

  // Null while the seat is empty.
  const pb::CatchFish_PlayerData* playerData() const { return player_.get(); }
  int playerId() const;
  int number() const { return number_; }
  bool mainPlayer() const { return mainPlayer_; }
  int64_t chips() const;
  FishingGame& getController() const;
  SeatState& state() const;
  Cannon& weapon() const;
  // Design points: of the seat, of its lock icon, and the one from which it aims.
  Vec2 screenPos() const;
  Vec2 lockFishPos() const;
  Vec2 AimOrigin() const;

  void refreshPlayerInfo(const pb::CatchFish_PlayerData& data);
  // A rejoin's record of the player who sits here: it is newer than any balance held back for a catch's
  // chips in flight. The cannon keeps its weapon; a lent gun not fired yet goes until the server lends it
  // again.
  void Rejoined(const pb::CatchFish_PlayerData& data);
  void refreshChip(int64_t chips);
  void SetWeapon(int weaponID);
  bool HasEnoughMoney() const;
  // Shoots at a design point if the rules allow it now.
  void Fire(Vec2 target);
  void ToggleAutoFire(bool value);
  // The mark that its shots come by themselves, on a seat that has one.
  void ShowAutoState(bool on);

  // Whether a shot at the locked fish strikes it at once, without a bullet.
  bool StrikesLockedFish() const;
  // Such a shot, of this seat's player.
  virtual void OnLockedShot(const SeaFish&) {}

  // The drill's gun; null on a seat that has none.
  SuperGun* superGun() const { return superGun_; }
  // A gun lent by the server that has the cannon's place now, or null.
  virtual SpecialGun* HeldGun() const;

  // What of the seat nothing else may cover, in the space of `space`: the player's card, the cannon and its
  // price, or, while the seat is empty, what says that it waits for a player.
  void OwnParts(const Object& space, std::vector<Rect>& parts) const;

  void LockFish(const SeaFish& fish);
  void DropLock();
  void HideLockFishIcon();
  virtual void showGetChipFX() = 0;

  static void Describe(Type<FishingSeat>& type);

  // While a buff's show of its winnings is on the label waits for it; the balance of any shot meanwhile is
  // shown when the show is over.
  void HoldChips() { canUpdateChips = false; }
  void ReleaseChips();
  void OnBalance(int64_t chips);
  // The balance after the shot `bulletGID`, the server's number of it, which grows with every shot at the
  // table. An answer told after that of a later shot is older news: the later balance stays (false).
  bool OnShotBalance(int64_t bulletGID, int64_t chips);
  // A join's answer comes on a connection of its own, where no shot told before it can follow.
  void ForgetShots() { newestShot_ = 0; }

  bool canUpdateChips = true;

 protected:
  // Every frame, and when the player leaves.
  virtual void DrawLineToLockFish() = 0;
  // When a player takes the seat and when they leave it: no lent gun or special state stays.
  virtual void ResetSpecials();
  const Object& lockIcon() const;

  void OnUpdate() override;

 private:
  void FollowMoney();
  void FollowPointer();
  bool RefusesInputForMoney();
  bool PointerHoldsControl();
  void SendShot(Vec2 target, const SeaFish* locked);
  Vec2 ServerGunPoint() const;
  bool AimsAtTouch() const;
  void RefuseShot(int textId);

  Ref<Cannon> weapon_;
  Ref<Sprite> lockFishIcon_, vip_, head_;
  Ref<Label> name_, chipLabel_;
  Ref<Object> vacancy_, autoShoot_;
  Ref<SuperGun> superGun_;

  Ref<FishingGame> controller_;
  std::shared_ptr<pb::CatchFish_PlayerData> player_;
  int number_ = 0;
  bool mainPlayer_ = false;
  std::optional<Vec2> lastTarget_;
  std::optional<int64_t> chipsWhileHeld_;
  // The newest shot whose balance the seat took, 0 before any.
  int64_t newestShot_ = 0;
  double lastFireTime_ = 0;
  double lastRefusalTime_ = 0;
  uint32_t pressJudged_ = 0;
  bool pressOnControl_ = false;
};

// A switch on a cannon, for scripts. The firing that players see is the auto-fire skill's.
class CatchFishAutoFire : public Component {
 public:
  void ToggleAutoFire(bool value, FishingSeat* player);

  static void Describe(Type<CatchFishAutoFire>& type);

 private:
  bool isAutoFire_ = false;
  Ref<FishingSeat> player_;
};

}  // namespace hall

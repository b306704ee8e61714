// NewJinChan's seat, cannon, skill button and drill. A seat's lock is a line of dots from its muzzle to a
// marker on the locked fish, and its catches make its coins jump.
#pragma once

#include <optional>

#include "games/fishing/common/birds/seat.h"
#include "games/fishing/common/lineage/seat.h"
#include "games/fishing/common/seat/cannon.h"
#include "games/fishing/common/seat/super_bullet.h"

namespace hall {

class NewJinChanSkipChipAnimCtrl;

// How many dots a lock line of that length takes, of that width, ending at a marker of that width; none for
// a line shorter than half the marker.
int LockLineDots(float length, float markerWidth, float dotWidth);

class NewJinChanPlayer : public BirdSeat {
 public:
  void showBlTips(float bl, int64_t number) override;
  // The dots of its lock line that show now.
  int lockDots() const;
  // Also the row of its jumping coins.
  void KeptPlaces(std::vector<Rect>& places, bool shownOnly) const override;
  void ShownTips(const Object& space, std::vector<Rect>& tips) const override;
  // Its row of coins, where it stands.
  void ComingPlaces(std::vector<Rect>& places) const override;

  static void Describe(Type<NewJinChanPlayer>& type);

 protected:
  void DrawLineToLockFish() override;
  // Also its jumping coins and their amounts.
  float ReachOverCannon() const override;
  // Also the coins that a catch makes jump, as high as the largest reach.
  float ColumnReach(float stack) const override;
  // Also the jumping coins of whoever sat here, and those waiting to jump.
  void HidePrompts() override;

 private:
  void HideLockLine();
  // Where its row of coins jumps, in the space of the seats, at its home or at `x` across.
  Rect CoinRow(std::optional<float> x = std::nullopt) const;
  // Before its coins jump: a row at an end of its edge keeps clear of the row of the seat in the middle,
  // moving outwards as far as it must.
  void PlaceCoinRow();

  Ref<Object> aimPoint_;
  Ref<Object> aimLine_;
  std::vector<Ref<Object>> aimTextureList_;
  Ref<NewJinChanSkipChipAnimCtrl> skipChipAnimCtrl_;
  // Across from the seat, where its row of coins stands when nothing makes it move.
  std::optional<float> rowHome_;
};

// The house's players of the bottom right seat, whose ids are the lowest, report their headings half a turn
// round: their cannon shows them turned back.
float HouseHeading(int seat, int playerID, float angle);

class NewJinChanWeapon : public Cannon {
 protected:
  float ShownHeading(float angle) const override;
};

class NewJinChanSkillItem : public LineageSkillButton {};

class NewJinChanSuperBullet : public SuperBullet {};

}  // namespace hall

// The seat and the skill button of a game of the lineage: the seat's small tips (the player's own place, a
// combo, coins arriving, a small catch) and the root of its big tips; the lock that takes big and buff fish
// first.
#pragma once

#include <optional>

#include "games/fishing/common/seat/seat.h"
#include "games/fishing/common/seat/skill_button.h"

namespace hall {

class LineageSeat : public FishingSeat {
 public:
  void Init(FishingGame& controller, const pb::CatchFish_PlayerData& data) override;
  void OnLockedShot(const SeaFish& fish) override;

  void showIsme();
  void showHitsTip(int times);
  void showGetChipFX() override;
  // With the amount, in a game whose small tips name it.
  void showSmallFishTip(const std::string& image, int64_t chips);
  // Where its big tips lie, in the window.
  Object& bigTipRoot() const { return *bigTipRoot_; }
  // Whether "You are here" shows over the cannon.
  bool ShowsIsme() const { return isMe_ && isMe_->activeSelf(); }
  // How far from the seat "You are here" reaches, as it bobs.
  float IsmeReach() const;
  // After the big tips have been laid out again.
  virtual void BigTipsMoved() {}
  // Where its tips stand, in the space of the seats: the first of its big tips, its combo and what else its
  // game gives it, whether they show or not; or, for another seat's small tip (`shownOnly`), the first big
  // tip's place and the tips that show now, its small tip among them.
  virtual void KeptPlaces(std::vector<Rect>& places, bool shownOnly) const;
  // What its tips cover now, in the space of `space`: its big tips, its small tips and what else its game
  // shows over the cannon.
  virtual void ShownTips(const Object& space, std::vector<Rect>& tips) const;
  // How much room its stack of big tips leaves over itself, for what else the seat shows there now.
  virtual float RoomOverTips() const { return 0; }
  // How far from the seat what a catch of its own may show over its cannon reaches, for a stack of big tips
  // that reaches this far.
  virtual float ColumnReach(float stack) const { return stack; }
  // Where else, beside the column over its cannon, what a catch of its own shows comes, in the space of the
  // seats.
  virtual void ComingPlaces(std::vector<Rect>& /*places*/) const {}
  // How far across from the middle of its cannon what it shows over it reaches, for big tips that reach this
  // far.
  virtual float ColumnHalfWidth(float tips) const { return tips; }

  static void Describe(Type<LineageSeat>& type);

 protected:
  // A lightning line from the cannon to the locked fish: another player's shows for as long as the lock
  // holds, the player's own flashes with each shot and stays while the shots come by themselves.
  void DrawLineToLockFish() override;
  void OnUpdate() override;
  // What else of a catch its game shows at the seat, hidden as a player takes it.
  virtual void HidePrompts() {}

 private:
  // On the seat's outer side, unless the screen's edge, the buttons along it or the places that this and the
  // other seats keep for their tips leave the tip no room there at that scale; then as near to it as there is
  // room, or on its inner side. False where neither side has room.
  bool PlaceSmallTip(float scale);

  Ref<Object> isMe_, hitTip_, getChipsTip_, smallFishTip_, bigTipRoot_;
  std::optional<Vec2> smallTipHome_;
  // What its small tip covers around its middle, at the scale it last had.
  Rect smallTipArea_;
  float smallTipScale_ = 1;
  // The screen's size in units and the seat's place when its small tip was placed: where they change, as a
  // tablet turns, the tip is placed again, clear of the buttons and seats where they are now.
  Vec2 smallTipScreen_{0}, smallTipSeat_{0};
  Ref<Object> lockLine_, lockEnd_;
  float flashLeft_ = 0;
};

// Big and buff fish first, then whatever swims in sight.
class LineageSkillButton : public SkillButton {
 protected:
  std::vector<SeaFish*> LockCandidates() const override;
};

}  // namespace hall

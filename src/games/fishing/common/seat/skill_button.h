// A button for one skill of the player's own seat. Auto-fire is the client's choice; speed waits for the
// server's word; the lock picks a fish, and another when that is lost, until a second tap or a long press.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "games/fishing/common/sea/fish.h"

namespace hall {

class FishingGame;
class Sprite;

class SkillButton : public Component {
 public:
  // `onLockChanged` gets the skill's type.
  void Init(FishingGame& controller, const rows::SkillRow& row, Owned<void(int)> onLockChanged);

  // Whether the skill is on.
  bool isLockState() const { return chooseFX_->activeSelf(); }

  void OnClickIcon();
  // The server has granted the speed skill, which switches it on or off.
  void ClickSuccess();
  void ChangeLock(SeaFish& fish);
  void cancelLockFish();
  // The server has refused to lock that fish: the lock, if it holds it, looks for another.
  void Refused(int64_t gid);
  // Switches auto-fire off, and drops the lock with its choice.
  void CancelAuto();

  static void Describe(Type<SkillButton>& type);

 protected:
  // What the lock chooses from, in turn.
  virtual std::vector<SeaFish*> LockCandidates() const = 0;
  FishingGame& controller() const;

  void OnUpdate() override;

 private:
  int type() const;
  bool InFireStorm() const;
  bool Toggle();
  void LockNext();
  void Choose(SeaFish* fish, int64_t entryForNone);
  void CancelIfHeldLong();

  Ref<Sprite> icon_;
  Ref<Object> chooseFX_, change_;

  Ref<FishingGame> controller_;
  const rows::SkillRow* data_ = nullptr;
  Owned<void(int)> onLockChanged_;
  bool lockOn_ = false;
  size_t index_ = 0;
  Ref<SeaFish> curLockFish_;
  int64_t lastLockGid_ = 0;
  std::optional<double> pressedAt_;
};

}  // namespace hall
